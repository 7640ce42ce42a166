#pragma once

#include "engine/reflect/Value.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class Visibility { Public, Private, Family, Assembly };
enum class MemberKind { Field, Property, Method, Constructor, NestedType };

struct AttributeRecord {
    Value value;
    bool inherited = false;
};

/// What the records of types, fields, properties and methods have in common.
class MemberDescriptor {
public:
    virtual ~MemberDescriptor() = default;

    std::string name;
    const TypeDescriptor* declaringType = nullptr; ///< None for a type that is not nested.
    MemberKind memberKind = MemberKind::Field;
    Visibility visibility = Visibility::Public;
    bool isStatic = false;
    std::vector<AttributeRecord> attributes; ///< Those declared here, in declaration order.

    bool isPublic() const { return visibility == Visibility::Public; }
    bool isPrivate() const { return visibility == Visibility::Private; }
    bool isFamily() const { return visibility == Visibility::Family; }
    bool isAssembly() const { return visibility == Visibility::Assembly; }

    /// The attributes of that class or one derived from it: those declared here, then the inherited ones.
    virtual std::vector<Value> AttributesOf(const TypeDescriptor& attributeType) const;
    /// The first of them, or null.
    template <class A>
    const A* FindAttribute() const {
        const std::vector<Value> found = AttributesOf(TypeOf<A>());
        return found.empty() ? nullptr : &found.front().As<A>();
    }
};

class FieldDescriptor : public MemberDescriptor {
public:
    /// The declared type; for a `Ref<T>` that is `T`.
    const TypeDescriptor* fieldType = nullptr;
    /// The type that lies in memory.
    const TypeDescriptor* storageType = nullptr;
    /// False for a static field and for one marked `NonSerialized`.
    bool isSerialized = true;
    /// From the address of a `declaringType` to that of the field.
    std::function<void*(void*)> locate;

    /// The field's storage inside `target`. A static field takes none.
    Value Slot(const Value& target) const;
    /// See `TypeDescriptor::Load` and `TypeDescriptor::Store`.
    Value Read(const Value& target) const;
    void Write(const Value& target, const Value& value) const;
};

class MethodDescriptor : public MemberDescriptor {
public:
    struct Parameter {
        const TypeDescriptor* type;
        std::string name;
    };

    const TypeDescriptor* returnType = nullptr;
    std::vector<Parameter> parameters;
    bool isAbstract = false;
    bool isVirtual = false;
    /// For an open generic method, the forms that were built, each with its `genericArgument`.
    std::vector<MethodDescriptor> builtForms;
    const TypeDescriptor* genericArgument = nullptr;
    std::function<Value(void* target, std::span<const Value>)> call;

    bool containsGenericParameters() const { return !builtForms.empty(); }
    /// Whether `Invoke` would take these arguments.
    bool Accepts(std::span<const Value> arguments) const;
    /// A static method takes none as its target. Arguments that do not fit throw `ArgumentError`.
    Value Invoke(const Value& target, std::span<const Value> arguments = {}) const;
    /// Throws `ArgumentError` when no form was built for that type.
    const MethodDescriptor& MakeGeneric(const TypeDescriptor& typeArgument) const;
};

class PropertyDescriptor : public MemberDescriptor {
public:
    const TypeDescriptor* propertyType = nullptr;
    std::vector<const TypeDescriptor*> indexTypes; ///< Empty unless this is an indexer.
    std::optional<MethodDescriptor> getter;
    std::optional<MethodDescriptor> setter;

    bool canRead() const { return getter.has_value(); }
    bool canWrite() const { return setter.has_value(); }
    /// Both throw `InvalidOperationError` when the accessor is missing.
    Value Read(const Value& target, std::span<const Value> index = {}) const;
    void Write(const Value& target, const Value& value, std::span<const Value> index = {}) const;
};

} // namespace Engine
