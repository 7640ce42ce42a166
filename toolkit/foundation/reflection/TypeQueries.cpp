#include "toolkit/foundation/reflection/TypeQueries.h"

#include "engine/core/Unicode.h"
#include "toolkit/foundation/sequences/Searching.h"
#include "toolkit/foundation/text/StringUtils.h"

#include <fmt/format.h>

#include <algorithm>

namespace OrvantaTools::ReflectionUtils {
namespace {

template <class Modules>
const TypeDescriptor* FindLastNamed(std::string_view typeName, const Modules& modules, bool fullName) {
    const TypeDescriptor* last = nullptr;
    IterateTypes(
        [&](const TypeDescriptor& type) { last = GetName(type, fullName) == typeName ? &type : last; },
        modules);
    return last;
}

} // namespace

void ForEachAppModule(const std::function<void(const CodeModule&)>& action) {
    if (const CodeModule* module = GetExecutingAssembly())
        Utils::Call(action, *module);
}

TypeList GetAllModuleTypes() {
    return Registry::application().types;
}

void IterateTypes(const TypeAction& action, const CodeModule& module) {
    for (const TypeDescriptor* type : module.types)
        Utils::Call(action, *type);
}

void IterateTypes(const TypeAction& action, bool allAsemblies) {
    for (const CodeModule& module : Registry::modules())
        if (allAsemblies || &module == GetExecutingAssembly())
            IterateTypes(action, module);
}

void IterateNestedTypesRecursively(const TypeDescriptor& type, const TypeAction& action) {
    Utils::Call(action, type);
    for (const TypeDescriptor* nested : type.nestedTypes)
        if (nested->isNestedPublic())
            IterateNestedTypesRecursively(*nested, action);
}

const CodeModule* GetAssemblyByName(std::string_view name) {
    const std::span<const CodeModule> modules = Registry::modules();
    if (std::ranges::count(modules, name, &CodeModule::name) > 1)
        throw InvalidOperationError(fmt::format("several modules are named {}", name));
    const auto found = std::ranges::find(modules, name, &CodeModule::name);
    return found == modules.end() ? nullptr : &*found;
}

bool DoesAssemblyExist(std::string_view name) {
    return GetAssemblyByName(name) != nullptr;
}

const CodeModule* GetExecutingAssembly() {
    return Registry::modules().empty() ? nullptr : &Registry::application();
}

const CodeModule* GetFirstPassAssembly() {
    return GetAssemblyByName("Engine");
}

const CodeModule* GetEditorAssembly() {
    return GetAssemblyByName("Editor");
}

const CodeModule* GetEditorFirstPassAssembly() {
    return GetAssemblyByName("EditorFirstPass");
}

bool IsAssignableFromAllowingGenerics(const TypeDescriptor& baseCanBeGenericType,
                                      const TypeDescriptor& givenType) {
    const TypeDescriptor* const base = &baseCanBeGenericType;
    if (!base->isGenericType())
        return givenType.Is(*base);
    const auto builtFromBase = [base](const TypeDescriptor* type) {
        return type->genericTypeDefinition == base;
    };
    for (const TypeDescriptor* type = &givenType; type; type = type->baseType)
        if (type == base || builtFromBase(type))
            return true;
    return Utils::Any(givenType.interfaces(), builtFromBase);
}

TypeList GetAllDerivedTypes(const TypeDescriptor& baseClass) {
    return GetAllDerivedTypes(baseClass, Registry::application());
}

TypeList GetAllDerivedTypes(const TypeDescriptor& baseClass, const CodeModule& checkedAssembly) {
    return Utils::Filter(checkedAssembly.types, [&](const TypeDescriptor* type) {
        return type != &baseClass && IsAssignableFromAllowingGenerics(baseClass, *type);
    });
}

void ForEachDerivedType(const TypeDescriptor& t, const TypeAction& action) {
    for (const TypeDescriptor* type : GetAllDerivedTypes(t))
        Utils::Call(action, *type);
}

bool CanCreateInstance(const TypeDescriptor& type) {
    return !type.isAbstract && !type.containsGenericParameters() && !type.isInterface();
}

Value CreateInstance(const TypeDescriptor& type, const std::vector<Value>& args) {
    return type.Create(args);
}

const std::string& GetName(const TypeDescriptor& type, bool fullName) {
    return fullName ? type.fullName : type.name;
}

std::string FullNameInCode(const TypeDescriptor& type) {
    std::string name = type.fullName;
    std::ranges::replace(name, '+', '.');
    return name;
}

const TypeDescriptor* GetTypeByName(std::string_view typeName, bool allAsemblies, bool fullName) {
    return FindLastNamed(typeName, allAsemblies, fullName);
}

const TypeDescriptor* GetTypeByName(std::string_view typeName, const CodeModule& assembly, bool fullName) {
    return FindLastNamed(typeName, assembly, fullName);
}

bool DoesClassExist(std::string_view classNameWithNamespace) {
    return GetTypeByName(classNameWithNamespace, true, true) != nullptr;
}

bool DoesClassExistInAppModule(std::string_view classNameWithNamespace) {
    return GetTypeByName(classNameWithNamespace, false, true) != nullptr;
}

bool IsStruct(const TypeDescriptor& t) {
    return t.kind == TypeKind::Struct;
}

bool IsPrimitiveOrDecimal(const TypeDescriptor& t) {
    return t.isPrimitive() || t.kind == TypeKind::Decimal;
}

bool CanBeIdentifier(std::string_view str) {
    const std::u16string units = Unicode::ToUtf16(str);
    return !units.empty() && !StringUtils::IsDigit(units.front()) && Utils::All(units, [](char16_t unit) {
        return unit == u'_' || StringUtils::IsLetterOrDigit(unit);
    });
}

} // namespace OrvantaTools::ReflectionUtils
