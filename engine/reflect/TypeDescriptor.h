#pragma once

#include "engine/reflect/Json.h"
#include "engine/reflect/MemberDescriptor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Engine {

enum class TypeKind {
    Primitive, ///< bool, a character or a number.
    Decimal,
    Enum,
    Struct,
    Class,
    Interface,
    Text,      ///< std::string.
    List,      ///< std::vector or std::deque of `elementType`.
    Optional,  ///< std::optional: a list of at most one `elementType`.
    Reference, ///< `Ref` to an `elementType`.
};

/// The record of one type. `TypeOf<T>()` gives it, `TypeBuilder` fills it, and it lives as long as the
/// process.
class TypeDescriptor : public MemberDescriptor {
public:
    struct EnumValue {
        std::string name;
        std::int64_t value;
    };

    /// What can be done to an instance by its address. Null where it does not apply.
    struct Operations {
        std::shared_ptr<void> (*create)() = nullptr;
        void (*assign)(void* to, const void* from) = nullptr;
        // Classes derived from `Object`
        Object* (*createObject)() = nullptr;
        void* (*fromObject)(Object*) = nullptr;
        // Lists and optionals
        std::size_t (*size)(const void*) = nullptr;
        void (*resize)(void*, std::size_t) = nullptr;
        void* (*element)(void*, std::size_t) = nullptr;
        // References; the target must be an `elementType`
        Object* (*target)(const void*) = nullptr;
        void (*setTarget)(void*, Object*) = nullptr;
        // Enumerations
        std::int64_t (*number)(const void*) = nullptr;
        void (*setNumber)(void*, std::int64_t) = nullptr;
        // Types with a JSON form of their own; reading throws `FormatError`
        void (*readJson)(void*, const Json&) = nullptr;
        Json (*writeJson)(const void*) = nullptr;
    };

    /// A direct base class or interface, and the way to it. A mere marker interface has no `upcast`.
    struct Parent {
        const TypeDescriptor* type;
        void* (*upcast)(void*);
    };

    /// "Namespace.Name", or "Namespace.Outer+Name" for a nested type. A generic name ends in "`1", "`2"...
    std::string fullName;
    TypeKind kind = TypeKind::Struct;
    bool isAbstract = false;
    const std::type_info* cppType = nullptr; ///< None for a generic definition.
    const TypeDescriptor* baseType = nullptr;
    const TypeDescriptor* elementType = nullptr;
    const TypeDescriptor* genericTypeDefinition = nullptr;
    std::vector<const TypeDescriptor*> genericArguments;
    std::vector<const TypeDescriptor*> nestedTypes;
    std::vector<Parent> parents;
    // Each list holds what this very type declares, in declaration order.
    std::vector<FieldDescriptor> fields;
    std::vector<PropertyDescriptor> properties;
    std::vector<MethodDescriptor> methods;
    std::vector<MethodDescriptor> constructors; ///< Beside the one without parameters.
    std::vector<EnumValue> enumValues;          ///< Ascending, compared as unsigned numbers.
    Operations operations;
    /// Run on an instance once its fields were read from JSON; throws when they make no sense.
    std::function<void(void*)> check;

    /// The record of a type that has been described, or null.
    static const TypeDescriptor* Find(const std::type_info& type);

    bool isPrimitive() const { return kind == TypeKind::Primitive; }
    bool isEnum() const { return kind == TypeKind::Enum; }
    bool isInterface() const { return kind == TypeKind::Interface; }
    bool isValueType() const { return kind <= TypeKind::Struct; }
    bool isClass() const { return !isValueType() && !isInterface(); }
    bool isNested() const { return declaringType != nullptr; }
    bool isNestedPublic() const { return isNested() && isPublic(); }
    bool isNotPublic() const { return !isNested() && !isPublic(); }
    bool isGenericType() const { return genericTypeDefinition != nullptr; }
    bool containsGenericParameters() const { return genericTypeDefinition == this; }

    /// Every interface, those of the base classes and the bases of interfaces included.
    std::vector<const TypeDescriptor*> interfaces() const;
    /// Whether this type is `other`, derives from it or implements it.
    bool Is(const TypeDescriptor& other) const;
    /// From the address of one of these to that of its `other` part; null when there is none.
    void* Upcast(void* address, const TypeDescriptor& other) const;
    std::vector<Value> AttributesOf(const TypeDescriptor& attributeType) const override;

    /// The member of that name, declared here or else by the nearest base class; null when there is none.
    const FieldDescriptor* FindField(std::string_view name) const;
    const PropertyDescriptor* FindProperty(std::string_view name) const;
    const MethodDescriptor* FindMethod(std::string_view name) const;
    /// The fields that content, copies and JSON carry, those of the base classes first.
    const std::vector<const FieldDescriptor*>& serializedFields() const;

    /// The name of an enumeration's value, or its decimal number when it has none.
    std::string EnumName(std::int64_t value) const;
    /// The value of exactly that name.
    std::optional<std::int64_t> EnumNumber(std::string_view name) const;

    /// A new instance from the constructor that takes `arguments`. Throws `ArgumentError` when there is none.
    Value Create(std::span<const Value> arguments = {}) const;
    /// What a slot of this type holds: a reference's target or an optional's content (or none), a copy of a
    /// value type or a text, and a class or a list itself, so that changes to it reach its owner.
    Value Load(const Value& slot) const;
    /// Puts `value` into a slot of this type. Throws `InvalidCastError` when it does not fit.
    void Store(const Value& slot, const Value& value) const;
    /// The slot of a list's element. Throws `OutOfRangeError`.
    Value ElementSlot(const Value& list, std::size_t index) const;

private:
    mutable std::optional<std::vector<const FieldDescriptor*>> serializedFields_;
};

namespace Detail {
/// Makes the record of a C++ type, named after it.
TypeDescriptor& NewType(const std::type_info& type);
/// Gives a type built from a template its generic name and its definition.
void MakeGeneric(TypeDescriptor& type);
/// Completes the definition of a generic type from the first type built from it.
void CompleteDefinition(const TypeDescriptor& built);
} // namespace Detail

} // namespace Engine
