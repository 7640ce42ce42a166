#include "engine/reflect/MemberDescriptor.h"

#include "engine/core/Errors.h"
#include "engine/reflect/TypeDescriptor.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

std::vector<Value> MemberDescriptor::AttributesOf(const TypeDescriptor& attributeType) const {
    std::vector<Value> found;
    for (const AttributeRecord& attribute : attributes)
        if (attribute.value.TryCast(attributeType))
            found.push_back(attribute.value);
    return found;
}

Value FieldDescriptor::Slot(const Value& target) const {
    return target.Inner(*storageType, locate(isStatic ? nullptr : target.Cast(*declaringType)));
}

Value FieldDescriptor::Read(const Value& target) const {
    return storageType->Load(Slot(target));
}

void FieldDescriptor::Write(const Value& target, const Value& value) const {
    storageType->Store(Slot(target), value);
}

bool MethodDescriptor::Accepts(std::span<const Value> arguments) const {
    return std::ranges::equal(arguments, parameters, [](const Value& argument, const Parameter& parameter) {
        return argument ? argument.TryCast(*parameter.type) != nullptr : !parameter.type->isValueType();
    });
}

Value MethodDescriptor::Invoke(const Value& target, std::span<const Value> arguments) const {
    if (containsGenericParameters())
        throw InvalidOperationError(fmt::format("{} needs a type argument", name));
    if (!Accepts(arguments))
        throw ArgumentError(fmt::format("{}.{} does not take these arguments", declaringType->name, name));
    return call(isStatic ? nullptr : target.Cast(*declaringType), arguments);
}

const MethodDescriptor& MethodDescriptor::MakeGeneric(const TypeDescriptor& typeArgument) const {
    const auto form = std::ranges::find(builtForms, &typeArgument, &MethodDescriptor::genericArgument);
    if (form == builtForms.end())
        throw ArgumentError(fmt::format("{} was not built for {}", name, typeArgument.name));
    return *form;
}

Value PropertyDescriptor::Read(const Value& target, std::span<const Value> index) const {
    if (!getter)
        throw InvalidOperationError(fmt::format("{}.{} has no getter", declaringType->name, name));
    return getter->Invoke(target, index);
}

void PropertyDescriptor::Write(const Value& target, const Value& value, std::span<const Value> index) const {
    if (!setter)
        throw InvalidOperationError(fmt::format("{}.{} has no setter", declaringType->name, name));
    std::vector<Value> arguments(index.begin(), index.end());
    arguments.push_back(value);
    setter->Invoke(target, arguments);
}

} // namespace Engine
