#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Engine {

class TypeDescriptor;

/// The record of `T`, described on first use. Defined in "engine/reflect/TypeBuilder.h".
template <class T>
const TypeDescriptor& TypeOf();

/// A boxed value: none, a copy of something, or something borrowed from its owner.
/// Copies of a `Value` share what it holds.
class Value {
public:
    Value() = default;
    Value(const TypeDescriptor& type, void* address, std::shared_ptr<void> keeper = nullptr)
        : type_(&type), address_(address), keeper_(std::move(keeper)) {}

    /// Boxes a copy. A pointer or a `Ref` is borrowed instead, and gives none when it is empty.
    template <class T>
    static Value Of(T value) {
        if constexpr (std::is_same_v<T, Value>) {
            return value;
        } else if constexpr (std::is_same_v<T, const char*>) {
            return Of(std::string(value));
        } else if constexpr (isRef<T> || std::is_pointer_v<T>) {
            return value ? Borrow(*value) : Value();
        } else {
            auto copy = std::make_shared<T>(std::move(value));
            return {TypeOf<T>(), copy.get(), copy};
        }
    }

    /// Refers to `object`, which must outlive the value, under its most derived described type.
    template <class T>
    static Value Borrow(T& object) {
        auto* address = const_cast<std::remove_const_t<T>*>(&object);
        const TypeDescriptor& declared = TypeOf<std::remove_const_t<T>>();
        if constexpr (std::is_polymorphic_v<T>)
            if (const TypeDescriptor* actual = DescribedType(typeid(object)))
                return {*actual, dynamic_cast<void*>(address)};
        return {declared, address};
    }

    explicit operator bool() const { return type_ != nullptr; }
    /// Throws `NullReferenceError` for none.
    const TypeDescriptor& type() const;
    void* address() const { return address_; }

    /// What is held, seen as `type`: that very type, a base or an interface. Null when it is not one.
    void* TryCast(const TypeDescriptor& type) const;
    /// The same, but throws `InvalidCastError`, or `NullReferenceError` for none.
    void* Cast(const TypeDescriptor& type) const;
    /// A value of `type` at `address`, somewhere inside this one, that keeps this one alive.
    Value Inner(const TypeDescriptor& type, void* address) const { return {type, address, keeper_}; }

    template <class T>
    T* TryAs() const {
        return static_cast<T*>(TryCast(TypeOf<std::remove_const_t<T>>()));
    }
    template <class T>
    T& As() const {
        return *static_cast<T*>(Cast(TypeOf<std::remove_const_t<T>>()));
    }
    /// The inverse of `Of`.
    template <class T>
    T Get() const {
        if constexpr (std::is_same_v<T, Value>)
            return *this;
        else if constexpr (isRef<T>)
            return *this ? &As<typename T::Target>() : nullptr;
        else if constexpr (std::is_pointer_v<T>)
            return *this ? &As<std::remove_pointer_t<T>>() : nullptr;
        else
            return As<T>();
    }

private:
    static const TypeDescriptor* DescribedType(const std::type_info& type);

    const TypeDescriptor* type_ = nullptr;
    void* address_ = nullptr;
    std::shared_ptr<void> keeper_;
};

} // namespace Engine
