#pragma once

#include "engine/reflect/TypeDescriptor.h"
#include "toolkit/foundation/Toolkit.h"

#include <vector>

namespace OrvantaTools::ReflectionUtils {

/// Which members a lookup from a type sees.
enum class MemberScope {
    Instance,        ///< Its instance members, and those of its bases that are not private.
    DeclaredStatic,  ///< Its own static members.
    FlattenedStatic, ///< Those, and the public and protected static members of its bases.
    Full,            ///< `Instance` and `DeclaredStatic` together.
    Public,          ///< The public ones of `Full`.
};

// In declaration order, the type's own before those of its bases. A property or a method hides one of a base
// with the same name and parameters.
std::vector<const FieldDescriptor*> GetFields(const TypeDescriptor& type, MemberScope scope);
std::vector<const PropertyDescriptor*> GetProperties(const TypeDescriptor& type, MemberScope scope);
std::vector<const MethodDescriptor*> GetMethods(const TypeDescriptor& type, MemberScope scope);
/// The fields, then the properties, then the methods.
std::vector<const MemberDescriptor*> GetMembers(const TypeDescriptor& type, MemberScope scope);

} // namespace OrvantaTools::ReflectionUtils
