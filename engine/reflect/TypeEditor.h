#pragma once

#include "engine/reflect/TypeDescriptor.h"

#include <initializer_list>

namespace Engine::Detail {

/// The half of `TypeBuilder` that does not depend on the type, so that it is compiled once.
class TypeEditor {
public:
    explicit TypeEditor(TypeDescriptor& type) : type(type), last_(&type) {}

    void SetBase(const TypeDescriptor& base, void* (*upcast)(void*));
    void AddField(const char* name, const TypeDescriptor& storage, bool isStatic,
                  std::function<void*(void*)> locate);
    void AddProperty(const char* name, std::optional<MethodDescriptor> getter,
                     std::optional<MethodDescriptor> setter);
    void AddMethod(const char* name, MethodDescriptor method);
    void AddGenericForm(const char* name, const TypeDescriptor& argument, MethodDescriptor form);
    void AddConstructor(MethodDescriptor constructor);
    void AddNested(const TypeDescriptor& nested);
    void AddEnumValue(const char* name, std::int64_t value);

    // These change the member that was added last.
    void SetVisibility(Visibility visibility);
    void Mark(AttributeRecord attribute);
    MethodDescriptor& lastMethod() { return type.methods.back(); }
    void NameParameters(std::initializer_list<const char*> names);

    TypeDescriptor& type;

private:
    void Adopt(MemberDescriptor& member, std::string name, MemberKind kind);

    MemberDescriptor* last_;
};

} // namespace Engine::Detail
