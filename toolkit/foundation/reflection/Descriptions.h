#pragma once

#include "engine/reflect/Registry.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>
#include <string_view>

// Readable texts about types, members and modules, for debugging.
namespace OrvantaTools::ReflectionUtils {

/// Each word that applies, followed by a blank.
std::string GetVisibilityString(bool isPublic, bool isPrivate, bool isProtected, bool isInternal);
std::string GetVisibilityString(const MemberDescriptor& m);
/// `propertyName` when `propertyPresence` holds, else the empty text.
std::string Desc(bool propertyPresence, std::string_view propertyName);

std::string GetFieldDescription(const FieldDescriptor& m);
std::string GetPropertyDescription(const PropertyDescriptor& m);
std::string GetMethodDescription(const MethodDescriptor& m);
/// A heading, then a line for each member and for each value of an enumeration.
std::string GetMembersDescription(const TypeDescriptor& t);
/// The full names of the type and its bases below the root type, each followed by " : ".
std::string GetNameWithBaseTypes(const TypeDescriptor* t);
std::string GetTypeDescription(const TypeDescriptor& t);

/// Describes the types whose full names, and whose descriptions, hold the filters in any letter case.
std::string GetAssemblyDescription(const CodeModule& assembly, std::string_view searchInTypeNames = {},
                                   std::string_view searchInTypeDescriptions = {});
std::string GetAllAssembliesDescription(std::string_view searchInTypeNames = {},
                                        std::string_view searchInTypeDescriptions = {});

} // namespace OrvantaTools::ReflectionUtils
