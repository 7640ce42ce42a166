#include "toolkit/foundation/reflection/MemberAccess.h"

#include "toolkit/foundation/reflection/EnumValues.h"
#include "toolkit/foundation/sequences/Indices.h"
#include "toolkit/foundation/sequences/Searching.h"

#include <fmt/format.h>

namespace OrvantaTools::ReflectionUtils {
namespace {

const FieldDescriptor* Named(const std::vector<const FieldDescriptor*>& fields, std::string_view name) {
    return Utils::Find(fields, [name](const FieldDescriptor* field) { return field->name == name; });
}

/// Unlike fields, properties and methods can be overloaded.
template <class Member>
const Member* Named(std::vector<const Member*> members, std::string_view name) {
    std::erase_if(members, [name](const Member* member) { return member->name != name; });
    if (members.size() > 1)
        throw InvalidOperationError(
            fmt::format("{} has several members named {}", members[0]->declaringType->name, name));
    return Utils::GetElementSafe(members, 0);
}

template <class Member>
const Member* NearestStatic(const TypeDescriptor& type, std::string_view name, MemberScope scope,
                            std::vector<const Member*> (*list)(const TypeDescriptor&, MemberScope)) {
    const Member* member = Named(list(type, scope), name);
    return member || !type.baseType ? member : NearestStatic(*type.baseType, name, scope, list);
}

template <class Member>
const Member& Required(const Member* member, const TypeDescriptor& type, std::string_view name) {
    if (!member)
        throw KeyNotFoundError(fmt::format("{} has no fitting member named {}", type.name, name));
    return *member;
}

bool Takes(const MethodDescriptor& method, const std::vector<const TypeDescriptor*>& types) {
    return std::ranges::equal(method.parameters, types, {}, &MethodDescriptor::Parameter::type);
}

const PropertyDescriptor& AsProperty(const MemberDescriptor* member) {
    if (const auto* property = dynamic_cast<const PropertyDescriptor*>(member))
        return *property;
    throw ArgumentError("the member is neither a field nor a property");
}

} // namespace

const FieldDescriptor* GetFieldInfo(const Value& obj, std::string_view name) {
    return Named(GetFields(obj.type(), MemberScope::Instance), name);
}

const PropertyDescriptor* GetPropertyInfo(const Value& obj, std::string_view name) {
    return Named(GetProperties(obj.type(), MemberScope::Instance), name);
}

const PropertyDescriptor* GetIndexerInfo(const TypeDescriptor& type, const TypeDescriptor& itemType) {
    return Utils::Find(GetProperties(type, MemberScope::Public), [&](const PropertyDescriptor* property) {
        return property->name == "Item" && property->propertyType == &itemType &&
               property->indexTypes == std::vector{&TypeOf<int>()};
    });
}

const FieldDescriptor* GetStaticFieldInfo(const TypeDescriptor& type, std::string_view name) {
    return NearestStatic(type, name, MemberScope::FlattenedStatic, GetFields);
}

const PropertyDescriptor* GetStaticPropertyInfo(const TypeDescriptor& type, std::string_view name) {
    return NearestStatic(type, name, MemberScope::FlattenedStatic, GetProperties);
}

Value GetField(const Value& obj, std::string_view name) {
    return Required(GetFieldInfo(obj, name), obj.type(), name).Read(obj);
}

void SetField(const Value& obj, std::string_view name, const Value& value) {
    Required(GetFieldInfo(obj, name), obj.type(), name).Write(obj, value);
}

Value GetProperty(const Value& obj, std::string_view name) {
    return Required(GetPropertyInfo(obj, name), obj.type(), name).Read(obj);
}

void SetProperty(const Value& obj, std::string_view name, const Value& value) {
    Required(GetPropertyInfo(obj, name), obj.type(), name).Write(obj, value);
}

Value GetStaticField(const TypeDescriptor& type, std::string_view name, bool failIfNoField) {
    if (const FieldDescriptor* field = GetStaticFieldInfo(type, name))
        return field->Read({});
    if (const PropertyDescriptor* property = GetStaticPropertyInfo(type, name))
        return property->Read({});
    if (failIfNoField)
        throw KeyNotFoundError(
            fmt::format("{} has no static field or property with name {}", type.name, name));
    return {};
}

void SetStaticField(const TypeDescriptor& type, std::string_view name, const Value& value) {
    Required(GetStaticFieldInfo(type, name), type, name).Write({}, value);
}

const TypeDescriptor* GetFieldPropertyType(const MemberDescriptor* m) {
    if (const auto* field = dynamic_cast<const FieldDescriptor*>(m))
        return field->fieldType;
    const auto* property = dynamic_cast<const PropertyDescriptor*>(m);
    return property ? property->propertyType : nullptr;
}

Value GetValue(const MemberDescriptor* m, const Value& obj) {
    const auto* field = dynamic_cast<const FieldDescriptor*>(m);
    return field ? field->Read(obj) : AsProperty(m).Read(obj);
}

void SetValue(const MemberDescriptor* m, const Value& obj, const Value& value) {
    if (const auto* field = dynamic_cast<const FieldDescriptor*>(m))
        field->Write(obj, value);
    else
        AsProperty(m).Write(obj, value);
}

Value CallStaticMethod(const TypeDescriptor& t, std::string_view name,
                       const std::vector<Value>& methodParams) {
    if (const MethodDescriptor* method = NearestStatic(t, name, MemberScope::DeclaredStatic, GetMethods))
        return method->Invoke({}, methodParams);
    throw KeyNotFoundError(fmt::format("static method {} not found in {}", name, t.name));
}

Value CallStaticGenericMethod(const TypeDescriptor& t, std::string_view name,
                              const TypeDescriptor& genericParam,
                              const std::vector<const TypeDescriptor*>& types,
                              const std::vector<Value>& methodParams) {
    for (const MethodDescriptor* method : GetMethods(t, MemberScope::DeclaredStatic))
        for (const MethodDescriptor& form : method->builtForms)
            if (method->name == name && form.genericArgument == &genericParam && Takes(form, types))
                return form.Invoke({}, methodParams);
    throw KeyNotFoundError(
        fmt::format("generic method {}<{}> not found in {}", name, genericParam.name, t.name));
}

Value CallMethod(const Value& obj, std::string_view name, const std::vector<Value>& methodParams) {
    return Required(Named(GetMethods(obj.type(), MemberScope::Full), name), obj.type(), name)
        .Invoke(obj, methodParams);
}

void CallMethodExplicitParamTypes(const Value& obj, std::string_view name,
                                  const std::vector<std::pair<const TypeDescriptor*, Value>>& methodParams) {
    const std::vector<const TypeDescriptor*> types = Utils::ToList(std::views::keys(methodParams));
    const auto fits = [&](const MethodDescriptor* method) {
        return method->name == name && Takes(*method, types);
    };
    const MethodDescriptor* method = Utils::Find(GetMethods(obj.type(), MemberScope::Public), fits);
    Required(method, obj.type(), name).Invoke(obj, Utils::ToList(std::views::values(methodParams)));
}

Value TryParseEnum(std::string_view value, const TypeDescriptor& enumType) {
    const int position =
        Utils::FindIndex(enumType.enumValues, [value](const auto& named) { return named.name == value; });
    return Utils::GetElementSafe(Utils::EnumValues(enumType), position);
}

} // namespace OrvantaTools::ReflectionUtils
