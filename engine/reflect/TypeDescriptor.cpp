#include "engine/reflect/TypeDescriptor.h"

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"
#include "engine/reflect/TypeBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

struct Records {
    std::unordered_map<std::type_index, TypeDescriptor> types;
    std::map<std::string, TypeDescriptor> definitions;
};

Records& AllRecords() {
    static Records records;
    return records;
}

/// "A::(anonymous namespace)::B<C::D>" becomes "A.B".
std::string DottedName(const std::type_info& type) {
    std::string dotted;
    int depth = 0;
    for (const char c : CppTypeName(type)) {
        if (c == '<' || c == '(')
            ++depth;
        else if (c == '>' || c == ')')
            --depth;
        else if (depth == 0 && c != ':')
            dotted += c;
        else if (depth == 0 && !dotted.empty() && dotted.back() != '.')
            dotted += '.';
    }
    return dotted;
}

template <class Member>
const Member* FindMember(const TypeDescriptor* type, std::vector<Member> TypeDescriptor::*list,
                         std::string_view name) {
    for (; type; type = type->baseType)
        if (const auto found = std::ranges::find(type->*list, name, &Member::name);
            found != (type->*list).end())
            return &*found;
    return nullptr;
}

} // namespace

TypeDescriptor& Detail::NewType(const std::type_info& cppType) {
    TypeDescriptor& type = AllRecords().types[cppType];
    type.memberKind = MemberKind::NestedType;
    type.cppType = &cppType;
    type.fullName = DottedName(cppType);
    type.name = type.fullName.substr(type.fullName.rfind('.') + 1);
    // "IAP" begins the names of the classes for in-app purchases.
    if (type.name.size() > 2 && type.name[0] == 'I' && !type.name.starts_with("IAP") &&
        std::isupper(static_cast<unsigned char>(type.name[1]))) {
        type.kind = TypeKind::Interface;
        type.isAbstract = true;
    }
    return type;
}

void Detail::MakeGeneric(TypeDescriptor& type) {
    for (std::string* name : {&type.name, &type.fullName}) {
        if (name->ends_with("Of"))
            name->resize(name->size() - 2);
        *name += fmt::format("`{}", type.genericArguments.size());
    }
    type.genericTypeDefinition = &AllRecords().definitions[type.fullName];
}

void Detail::CompleteDefinition(const TypeDescriptor& built) {
    auto& definition = const_cast<TypeDescriptor&>(*built.genericTypeDefinition);
    if (definition.genericTypeDefinition)
        return;
    const auto open = [](const TypeDescriptor* type) {
        return type && type->isGenericType() ? type->genericTypeDefinition : type;
    };
    static_cast<MemberDescriptor&>(definition) = built;
    definition.genericTypeDefinition = &definition;
    definition.fullName = built.fullName;
    definition.kind = built.kind;
    definition.isAbstract = built.isAbstract;
    definition.baseType = open(built.baseType);
    for (const TypeDescriptor::Parent& parent : built.parents)
        definition.parents.push_back({open(parent.type), nullptr});
}

const TypeDescriptor* TypeDescriptor::Find(const std::type_info& type) {
    const auto found = AllRecords().types.find(type);
    return found == AllRecords().types.end() ? nullptr : &found->second;
}

std::vector<const TypeDescriptor*> TypeDescriptor::interfaces() const {
    std::vector<const TypeDescriptor*> all;
    const auto add = [&all](const TypeDescriptor* type) {
        if (type->isInterface() && std::ranges::find(all, type) == all.end())
            all.push_back(type);
    };
    for (const Parent& parent : parents) {
        add(parent.type);
        std::ranges::for_each(parent.type->interfaces(), add);
    }
    return all;
}

bool TypeDescriptor::Is(const TypeDescriptor& other) const {
    return this == &other ||
           std::ranges::any_of(parents, [&](const Parent& parent) { return parent.type->Is(other); });
}

void* TypeDescriptor::Upcast(void* address, const TypeDescriptor& other) const {
    if (this == &other)
        return address;
    for (const Parent& parent : parents)
        if (void* found = parent.upcast ? parent.type->Upcast(parent.upcast(address), other) : nullptr)
            return found;
    return nullptr;
}

std::vector<Value> TypeDescriptor::AttributesOf(const TypeDescriptor& attributeType) const {
    std::vector<Value> found;
    for (const TypeDescriptor* type = this; type; type = type->baseType)
        for (const AttributeRecord& attribute : type->attributes)
            if ((type == this || attribute.inherited) && attribute.value.TryCast(attributeType))
                found.push_back(attribute.value);
    return found;
}

const FieldDescriptor* TypeDescriptor::FindField(std::string_view wanted) const {
    return FindMember(this, &TypeDescriptor::fields, wanted);
}

const PropertyDescriptor* TypeDescriptor::FindProperty(std::string_view wanted) const {
    return FindMember(this, &TypeDescriptor::properties, wanted);
}

const MethodDescriptor* TypeDescriptor::FindMethod(std::string_view wanted) const {
    return FindMember(this, &TypeDescriptor::methods, wanted);
}

const std::vector<const FieldDescriptor*>& TypeDescriptor::serializedFields() const {
    if (!serializedFields_) {
        serializedFields_ = baseType ? baseType->serializedFields() : std::vector<const FieldDescriptor*>();
        for (const FieldDescriptor& field : fields)
            if (field.isSerialized)
                serializedFields_->push_back(&field);
    }
    return *serializedFields_;
}

std::string TypeDescriptor::EnumName(std::int64_t value) const {
    const auto found = std::ranges::find(enumValues, value, &EnumValue::value);
    return found == enumValues.end() ? std::to_string(value) : found->name;
}

std::optional<std::int64_t> TypeDescriptor::EnumNumber(std::string_view wanted) const {
    const auto found = std::ranges::find(enumValues, wanted, &EnumValue::name);
    return found == enumValues.end() ? std::nullopt : std::optional(found->value);
}

Value TypeDescriptor::Create(std::span<const Value> arguments) const {
    if (!isAbstract) {
        if (arguments.empty() && operations.create) {
            const std::shared_ptr<void> instance = operations.create();
            return {*this, instance.get(), instance};
        }
        for (const MethodDescriptor& constructor : constructors)
            if (constructor.Accepts(arguments))
                return constructor.Invoke({}, arguments);
    }
    throw ArgumentError(fmt::format("{} has no constructor that takes these arguments", name));
}

Value TypeDescriptor::Load(const Value& slot) const {
    if (kind == TypeKind::Reference)
        return Value::Of(operations.target(slot.address()));
    if (kind == TypeKind::Optional)
        return operations.size(slot.address()) ? elementType->Load(ElementSlot(slot, 0)) : Value();
    if ((!isValueType() && kind != TypeKind::Text) || !operations.create || !operations.assign)
        return slot;
    Value copy = Create();
    operations.assign(copy.address(), slot.address());
    return copy;
}

void TypeDescriptor::Store(const Value& slot, const Value& value) const {
    if (kind == TypeKind::Reference) {
        if (value)
            value.Cast(*elementType);
        operations.setTarget(slot.address(), value.Get<Object*>());
    } else if (kind == TypeKind::Optional && !value.TryCast(*this)) {
        if (value)
            value.Cast(*elementType);
        operations.resize(slot.address(), value ? 1 : 0);
        if (value)
            elementType->Store(ElementSlot(slot, 0), value);
    } else if (operations.assign) {
        operations.assign(slot.address(), value.Cast(*this));
    } else {
        throw InvalidOperationError(fmt::format("a {} cannot be assigned", name));
    }
}

Value TypeDescriptor::ElementSlot(const Value& list, std::size_t index) const {
    if (index >= operations.size(list.Cast(*this)))
        throw OutOfRangeError(fmt::format("the list has no element {}", index));
    return list.Inner(*elementType, operations.element(list.address(), index));
}

} // namespace Engine
