/*
 * Fills one type record with its base, members and enumeration values. Each call that adds a
 * member passes through Adopt, which stamps it and points last_ at it; SetVisibility and Mark then
 * act through that pointer. They must therefore follow the addition they are meant for, and before
 * any addition they change the type itself. SetBase and AddEnumValue leave last_ alone.
 */
#include "engine/reflect/TypeEditor.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Engine::Detail {

void TypeEditor::Adopt(MemberDescriptor& member, std::string name, MemberKind kind) {
    member.name = std::move(name);
    member.memberKind = kind;
    member.declaringType = &type;
    // The next addition may move this member, but it also replaces the pointer.
    last_ = &member;
}

void TypeEditor::SetBase(const TypeDescriptor& base, void* (*upcast)(void*)) {
    type.baseType = &base;
    type.parents.insert(type.parents.begin(), {&base, upcast});
}

void TypeEditor::AddField(const char* name, const TypeDescriptor& storage, bool isStatic,
                          std::function<void*(void*)> locate) {
    FieldDescriptor& field = type.fields.emplace_back();
    Adopt(field, name, MemberKind::Field);
    field.storageType = &storage;
    // For a Ref this is the target's type, while storageType stays that of the Ref itself.
    field.fieldType = storage.kind == TypeKind::Reference ? storage.elementType : &storage;
    field.isStatic = isStatic;
    field.isSerialized = !isStatic;
    field.locate = std::move(locate);
}

void TypeEditor::AddProperty(const char* name, std::optional<MethodDescriptor> getter,
                             std::optional<MethodDescriptor> setter) {
    PropertyDescriptor& property = type.properties.emplace_back();
    // At least one accessor must be given.
    const MethodDescriptor& either = getter ? *getter : *setter;
    property.isStatic = either.isStatic;
    property.propertyType = getter ? getter->returnType : setter->parameters.back().type;
    // A setter's last parameter is the new value, so it is left out: a lone setter taking (int,
    // float) gives a float property indexed by int.
    for (std::size_t i = 0; i < either.parameters.size() - (getter ? 0 : 1); ++i)
        property.indexTypes.push_back(either.parameters[i].type);
    if ((property.getter = std::move(getter)))
        Adopt(*property.getter, std::string("get_") + name, MemberKind::Method);
    if ((property.setter = std::move(setter)))
        Adopt(*property.setter, std::string("set_") + name, MemberKind::Method);
    // Adopted after its accessors, so that last_ ends on the property.
    Adopt(property, name, MemberKind::Property);
}

void TypeEditor::AddMethod(const char* name, MethodDescriptor method) {
    Adopt(type.methods.emplace_back(std::move(method)), name, MemberKind::Method);
}

void TypeEditor::AddGenericForm(const char* name, const TypeDescriptor& argument, MethodDescriptor form) {
    Adopt(form, name, MemberKind::Method);
    // Forms of one generic method added in a row share an entry: the first is copied in as the
    // open method, before it gets its argument.
    if (type.methods.empty() || lastMethod().name != name || !lastMethod().containsGenericParameters())
        type.methods.push_back(form);
    form.genericArgument = &argument;
    lastMethod().builtForms.push_back(std::move(form));
    // Adopt left last_ on the parameter, which ends with this call.
    last_ = &lastMethod();
}

void TypeEditor::AddConstructor(MethodDescriptor constructor) {
    Adopt(type.constructors.emplace_back(std::move(constructor)), type.name, MemberKind::Constructor);
}

void TypeEditor::AddNested(const TypeDescriptor& nested) {
    auto& record = const_cast<TypeDescriptor&>(nested);
    Adopt(record, record.name, MemberKind::NestedType);
    type.nestedTypes.push_back(&record);
    const auto rename = [](const auto& self, TypeDescriptor& inner) -> void {
        // Types nested earlier carry a shorter prefix, so the whole subtree is renamed: Inner+Deep
        // becomes Outer+Inner+Deep.
        inner.fullName = inner.declaringType->fullName + "+" + inner.name;
        for (const TypeDescriptor* deeper : inner.nestedTypes)
            self(self, const_cast<TypeDescriptor&>(*deeper));
    };
    rename(rename, record);
}

void TypeEditor::AddEnumValue(const char* name, std::int64_t value) {
    const auto asUnsigned = [](const TypeDescriptor::EnumValue& entry) {
        return static_cast<std::uint64_t>(entry.value);
    };
    // Sorted as unsigned, so -1 comes after all positive values; equal values stay in the order
    // they were added.
    const auto place =
        std::ranges::upper_bound(type.enumValues, static_cast<std::uint64_t>(value), {}, asUnsigned);
    type.enumValues.insert(place, {name, value});
}

void TypeEditor::SetVisibility(Visibility visibility) {
    last_->visibility = visibility;
    if (auto* property = dynamic_cast<PropertyDescriptor*>(last_))
        for (std::optional<MethodDescriptor>* accessor : {&property->getter, &property->setter})
            if (*accessor)
                (*accessor)->visibility = visibility;
}

void TypeEditor::Mark(AttributeRecord attribute) {
    // Tested here because the attribute is moved away below.
    if (auto* field = dynamic_cast<FieldDescriptor*>(last_); field && attribute.value.TryAs<NonSerialized>())
        field->isSerialized = false;
    last_->attributes.push_back(std::move(attribute));
}

void TypeEditor::NameParameters(std::initializer_list<const char*> names) {
    std::size_t index = 0;
    // Surplus names make at() throw; parameters without a name here are left as they were.
    for (const char* name : names)
        lastMethod().parameters.at(index++).name = name;
}

} // namespace Engine::Detail
