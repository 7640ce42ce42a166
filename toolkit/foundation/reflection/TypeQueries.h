#pragma once

#include "engine/core/Errors.h"
#include "engine/reflect/Registry.h"
#include "toolkit/foundation/reflection/MemberScope.h"
#include "toolkit/foundation/sequences/Converting.h"

#include <functional>
#include <string_view>

// Questions about the program's own types. Every walk and every list is in module order, and covers only the
// application's module unless it says otherwise.
namespace OrvantaTools::ReflectionUtils {

using TypeList = std::vector<const TypeDescriptor*>;
using TypeAction = std::function<void(const TypeDescriptor&)>;

void ForEachAppModule(const std::function<void(const CodeModule&)>& action);
TypeList GetAllModuleTypes();
void IterateTypes(const TypeAction& action, const CodeModule& module);
/// With `allAsemblies`, every loaded module in the order of loading.
void IterateTypes(const TypeAction& action, bool allAsemblies = false);
/// `type`, then its public nested types, depth first.
void IterateNestedTypesRecursively(const TypeDescriptor& type, const TypeAction& action);

/// Null when no loaded module has that name; `InvalidOperationError` when several have it.
const CodeModule* GetAssemblyByName(std::string_view name);
bool DoesAssemblyExist(std::string_view name);
/// The application's module.
const CodeModule* GetExecutingAssembly();
/// The engine's module, which is built first.
const CodeModule* GetFirstPassAssembly();
/// Null unless an authoring tool has loaded the modules "Editor" and "EditorFirstPass".
const CodeModule* GetEditorAssembly();
const CodeModule* GetEditorFirstPassAssembly();

/// Whether `givenType` is the base, derives from it or implements it. A generic definition as the base stands
/// for every type built from it; a built generic type never matches through interfaces.
bool IsAssignableFromAllowingGenerics(const TypeDescriptor& baseCanBeGenericType,
                                      const TypeDescriptor& givenType);
/// Without `baseClass` itself, but with abstract types and generic definitions.
TypeList GetAllDerivedTypes(const TypeDescriptor& baseClass);
TypeList GetAllDerivedTypes(const TypeDescriptor& baseClass, const CodeModule& checkedAssembly);
void ForEachDerivedType(const TypeDescriptor& t, const TypeAction& action);

template <class T>
TypeList GetAllDerivedTypes() {
    return GetAllDerivedTypes(TypeOf<T>());
}

template <class T>
void ForEachDerivedType(const TypeAction& action) {
    ForEachDerivedType(TypeOf<T>(), action);
}

bool CanCreateInstance(const TypeDescriptor& type);
/// The value owns the instance. `ArgumentError` when no constructor takes `args`.
Value CreateInstance(const TypeDescriptor& type, const std::vector<Value>& args = {});

/// `InvalidCastError` when the instance is no `T`.
template <class T>
std::shared_ptr<T> CreateInstance(const TypeDescriptor& type, const std::vector<Value>& args = {}) {
    const auto owner = std::make_shared<Value>(CreateInstance(type, args));
    return {owner, &owner->As<T>()};
}

const std::string& GetName(const TypeDescriptor& type, bool fullName);
/// The full name with a point before a nested type's name.
std::string FullNameInCode(const TypeDescriptor& type);
/// The last type of exactly that name, or null.
const TypeDescriptor* GetTypeByName(std::string_view typeName, bool allAsemblies = false,
                                    bool fullName = false);
const TypeDescriptor* GetTypeByName(std::string_view typeName, const CodeModule& assembly,
                                    bool fullName = false);
/// In any loaded module.
bool DoesClassExist(std::string_view classNameWithNamespace);
bool DoesClassExistInAppModule(std::string_view classNameWithNamespace);

/// A value type that is no scalar, enumeration or decimal.
bool IsStruct(const TypeDescriptor& t);
bool IsPrimitiveOrDecimal(const TypeDescriptor& t);
/// A letter of any alphabet or an underscore, then more of those or digits.
bool CanBeIdentifier(std::string_view str);

/// Those declared on `type`, then the inherited ones of each base class. The registry owns them.
template <class TAttribute>
std::vector<const TAttribute*> GetAllAttributeInstances(const TypeDescriptor& type) {
    return Utils::ConvertAll(type.AttributesOf(TypeOf<TAttribute>()), &Value::Get<const TAttribute*>);
}

template <class T>
bool HasAttribute(const MemberDescriptor& m) {
    return m.FindAttribute<T>() != nullptr;
}

/// The one attribute of that class, or null; `InvalidOperationError` when there are several.
template <class TAttribute>
const TAttribute* TryGetAttribute(const TypeDescriptor& type) {
    if (GetAllAttributeInstances<TAttribute>(type).size() > 1)
        throw InvalidOperationError(type.name + " has several attributes " + TypeOf<TAttribute>().name);
    return type.FindAttribute<TAttribute>();
}

/// The public fields that carry `T`, then the public properties.
template <class T>
std::vector<const MemberDescriptor*> GetMembersWithAttribute(const TypeDescriptor& type) {
    return Utils::Filter(GetMembers(type, MemberScope::Public), [](const MemberDescriptor* member) {
        return member->memberKind != MemberKind::Method && HasAttribute<T>(*member);
    });
}

} // namespace OrvantaTools::ReflectionUtils
