#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "toolkit/foundation/reflection/MemberScope.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// Reading, writing and calling described members. An object is passed as `Value::Of(ref)` or
// `Value::Borrow(object)`. A function that gives a record gives null for a missing member; the others throw
// `KeyNotFoundError`. A name that fits several properties or methods throws `InvalidOperationError`.
namespace OrvantaTools::ReflectionUtils {

const FieldDescriptor* GetFieldInfo(const Value& obj, std::string_view name);
const PropertyDescriptor* GetPropertyInfo(const Value& obj, std::string_view name);
/// The public property "Item" of that type whose one index is an `int`.
const PropertyDescriptor* GetIndexerInfo(const TypeDescriptor& type, const TypeDescriptor& itemType);
/// Declared by `type` or else by its nearest base that has one.
const FieldDescriptor* GetStaticFieldInfo(const TypeDescriptor& type, std::string_view name);
const PropertyDescriptor* GetStaticPropertyInfo(const TypeDescriptor& type, std::string_view name);

Value GetField(const Value& obj, std::string_view name);
void SetField(const Value& obj, std::string_view name, const Value& value);
Value GetProperty(const Value& obj, std::string_view name);
void SetProperty(const Value& obj, std::string_view name, const Value& value);
/// The static field, or else the static property. When there is neither, none unless `failIfNoField`.
Value GetStaticField(const TypeDescriptor& type, std::string_view name, bool failIfNoField = true);
void SetStaticField(const TypeDescriptor& type, std::string_view name, const Value& value);

// The same with unboxed values. One that is not a `T` throws `InvalidCastError`.
template <class T>
T GetField(const Value& obj, std::string_view name) {
    return GetField(obj, name).Get<T>();
}

template <class T>
void SetField(const Value& obj, std::string_view name, T value) {
    SetField(obj, name, Value::Of(std::move(value)));
}

/// A default `T` for none.
template <class T>
T GetProperty(const Value& obj, std::string_view name) {
    const Value value = GetProperty(obj, name);
    return value ? value.Get<T>() : T{};
}

template <class T>
void SetProperty(const Value& obj, std::string_view name, T value) {
    SetProperty(obj, name, Value::Of(std::move(value)));
}

/// A default `T` for none.
template <class T>
T GetStaticField(const TypeDescriptor& type, std::string_view name) {
    const Value value = GetStaticField(type, name);
    return value ? value.Get<T>() : T{};
}

template <class T>
void SetStaticField(const TypeDescriptor& type, std::string_view name, T value) {
    SetStaticField(type, name, Value::Of(std::move(value)));
}

/// The declared type of a field or a property; null for any other member, and for null.
const TypeDescriptor* GetFieldPropertyType(const MemberDescriptor* m);
/// Both throw `ArgumentError` unless `m` is a field or a property.
Value GetValue(const MemberDescriptor* m, const Value& obj);
void SetValue(const MemberDescriptor* m, const Value& obj, const Value& value);

/// Calls the static method that `t` declares, or else its nearest base that has one.
Value CallStaticMethod(const TypeDescriptor& t, std::string_view name,
                       const std::vector<Value>& methodParams = {});
/// Calls the form built for `genericParam` of the static method that `t` itself declares with these `types`.
Value CallStaticGenericMethod(const TypeDescriptor& t, std::string_view name,
                              const TypeDescriptor& genericParam,
                              const std::vector<const TypeDescriptor*>& types,
                              const std::vector<Value>& methodParams = {});
Value CallMethod(const Value& obj, std::string_view name, const std::vector<Value>& methodParams = {});
/// Calls the public overload whose parameters have exactly the types of the pairs.
void CallMethodExplicitParamTypes(const Value& obj, std::string_view name,
                                  const std::vector<std::pair<const TypeDescriptor*, Value>>& methodParams);

/// The value of exactly that name, or none. Numbers are not accepted.
Value TryParseEnum(std::string_view value, const TypeDescriptor& enumType);

} // namespace OrvantaTools::ReflectionUtils
