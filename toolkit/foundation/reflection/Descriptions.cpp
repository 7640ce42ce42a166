#include "toolkit/foundation/reflection/Descriptions.h"

#include "engine/core/Unicode.h"
#include "toolkit/foundation/reflection/TypeQueries.h"
#include "toolkit/foundation/sequences/Printing.h"
#include "toolkit/foundation/text/StringUtils.h"

#include <fmt/format.h>

namespace OrvantaTools::ReflectionUtils {
namespace {

std::string AccessorDescription(const std::optional<MethodDescriptor>& accessor, const char* word) {
    return accessor ? GetVisibilityString(*accessor) + word : "";
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return Unicode::ToLower(text).find(Unicode::ToLower(part)) != std::string::npos;
}

} // namespace

std::string GetVisibilityString(bool isPublic, bool isPrivate, bool isProtected, bool isInternal) {
    return Desc(isPublic, "public ") + Desc(isPrivate, "private ") + Desc(isProtected, "protected ") +
           Desc(isInternal, "internal ");
}

std::string GetVisibilityString(const MemberDescriptor& m) {
    return GetVisibilityString(m.isPublic(), m.isPrivate(), m.isFamily(), m.isAssembly());
}

std::string Desc(bool propertyPresence, std::string_view propertyName) {
    return StringUtils::If(propertyName, propertyPresence);
}

std::string GetFieldDescription(const FieldDescriptor& m) {
    return fmt::format("field {}{}{} {}", GetVisibilityString(m), Desc(m.isStatic, "static "),
                       m.fieldType->name, m.name);
}

std::string GetPropertyDescription(const PropertyDescriptor& m) {
    return fmt::format("property {} {} {} {{ {} {} }}", Desc(m.isStatic, "static"), m.propertyType->fullName,
                       m.name, AccessorDescription(m.getter, "get;"), AccessorDescription(m.setter, "set;"));
}

std::string GetMethodDescription(const MethodDescriptor& m) {
    const auto describe = [](const MethodDescriptor::Parameter& parameter) {
        return Unicode::ToLower(parameter.type->name) + " " + parameter.name;
    };
    return fmt::format("method {} {}{} {} {} {}({}) {}", GetVisibilityString(m),
                       Desc(m.isAbstract, "abstract "), Desc(m.isVirtual, "virtual "),
                       Desc(m.isStatic, "static "), m.returnType->name, m.name,
                       Utils::PrintCollection(m.parameters, ",", "", -1, describe),
                       Desc(m.containsGenericParameters(), "has generic params"));
}

std::string GetMembersDescription(const TypeDescriptor& t) {
    std::string& text = StringUtils::InitStringBuilder();
    text += t.fullName + " members:\n";
    for (const MethodDescriptor& constructor : t.constructors)
        text += fmt::format("member {} Constructor MethodDescriptor\n", constructor.name);
    for (const TypeDescriptor* nested : t.nestedTypes)
        text += fmt::format("member {} NestedType TypeDescriptor\n", nested->name);
    for (const FieldDescriptor* field : GetFields(t, MemberScope::Full))
        text += GetFieldDescription(*field) + "\n";
    for (const PropertyDescriptor* property : GetProperties(t, MemberScope::Full))
        text += GetPropertyDescription(*property) + "\n";
    for (const MethodDescriptor* method : GetMethods(t, MemberScope::Full))
        text += GetMethodDescription(*method) + "\n";
    if (t.isEnum() && t.isNested() && t.declaringType->isGenericType())
        return text + "enum is nested in generic type, getting its values not implemented\n";
    for (const TypeDescriptor::EnumValue& value : t.enumValues)
        text += fmt::format("enum value {}\n", value.name);
    return text;
}

std::string GetNameWithBaseTypes(const TypeDescriptor* t) {
    return !t || t == &TypeOf<Object>() ? "" : t->fullName + " : " + GetNameWithBaseTypes(t->baseType);
}

std::string GetTypeDescription(const TypeDescriptor& t) {
    return Desc(t.isPublic() && !t.isNested(), "public ") + Desc(t.isNestedPublic(), "nested public ") +
           Desc(t.isNotPublic(), "private ") + Desc(t.isClass(), "class ") +
           Desc(t.isInterface(), "interface ") + Desc(t.isEnum(), "enum ") + Desc(IsStruct(t), "struct ") +
           GetNameWithBaseTypes(&t) + "\n" + GetMembersDescription(t);
}

std::string GetAssemblyDescription(const CodeModule& assembly, std::string_view searchInTypeNames,
                                   std::string_view searchInTypeDescriptions) {
    std::string text = fmt::format("Description of assembly {} ({} types total):\n", assembly.fullName,
                                   assembly.types.size());
    for (const TypeDescriptor* type : assembly.types) {
        if (!ContainsIgnoringCase(type->fullName, searchInTypeNames))
            continue;
        if (const std::string description = GetTypeDescription(*type);
            ContainsIgnoringCase(description, searchInTypeDescriptions))
            text += description + "\n";
    }
    return text;
}

std::string GetAllAssembliesDescription(std::string_view searchInTypeNames,
                                        std::string_view searchInTypeDescriptions) {
    std::string text = fmt::format("All assemblies({}) description:\n", Registry::modules().size());
    for (const CodeModule& module : Registry::modules())
        text += GetAssemblyDescription(module, searchInTypeNames, searchInTypeDescriptions) + "\n";
    return text;
}

} // namespace OrvantaTools::ReflectionUtils
