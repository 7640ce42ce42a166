#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace Engine {

namespace Detail {
[[noreturn]] void ThrowNullReference(const std::type_info& pointerType, bool destroyed);
}

/// A non-owning reference to an `Object`, or to an interface that one implements.
/// It tests false once its target is destroyed; using a dead or empty one throws `NullReferenceError`.
/// It is as cheap to copy as a pointer, and `T` may be incomplete wherever the reference is only stored.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer_(target) {
        if (!target)
            return;
        if constexpr (std::derived_from<T, Object>)
            id_ = target->objectId();
        else
            id_ = dynamic_cast<const Object&>(*target).objectId();
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : pointer_(other.get()), id_(other.objectId()) {}

    /// The liveness test.
    explicit operator bool() const { return id_.Find() != nullptr; }
    /// Whether a target was ever assigned, alive or not.
    bool isSet() const { return id_.generation != 0; }
    ObjectId objectId() const { return id_; }

    /// The target, or null when it is absent.
    T* get() const { return *this ? pointer_ : nullptr; }
    T* operator->() const {
        if (!*this)
            Detail::ThrowNullReference(typeid(T*), isSet());
        return pointer_;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a `U`; empty when it is absent or not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(id_.Find());
    }

    /// References are equal when they name the same object. A dead one equals `nullptr`.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id_ == other.objectId();
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* pointer_ = nullptr;
    ObjectId id_;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
inline constexpr bool isRef = false;
template <class T>
inline constexpr bool isRef<Ref<T>> = true;

/// The object with which a subscription, a tween or a delayed call ends. Without one it never ends by itself.
class Owner {
public:
    Owner() = default;
    Owner(std::nullptr_t) {}
    Owner(const Object* object) : id_(object ? object->objectId() : ObjectId{}) {}
    template <class T>
    Owner(const Ref<T>& object) : id_(object.objectId()) {}

    /// True once the object is destroyed.
    bool gone() const { return id_.generation != 0 && !id_.Find(); }
    Object* get() const { return id_.Find(); }
    bool operator==(const Owner&) const = default;

private:
    ObjectId id_;
};

} // namespace Engine
