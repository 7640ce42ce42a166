/*
 * Puts functions of differing signatures behind one call that takes an untyped target and a span
 * of `Value`s. A `ToMethod` overload deduces the signature, `Wrap` records its types and builds
 * the call, `Unbox` turns each argument into its parameter type and `BoxResult` packs the result.
 * The caller must pass a target of type `Self`, unless the method is static, and at least as many
 * values as there are parameters.
 */
#pragma once

#include "engine/reflect/MemberDescriptor.h"

#include <functional>
#include <utility>

// Turns a function into a `MethodDescriptor`, for `TypeBuilder`.
namespace Engine::Detail {

/// The type that records show for a field, parameter or result of type `T`: references are seen through.
template <class T>
const TypeDescriptor* DeclaredType() {
    using Plain = std::remove_cvref_t<T>;
    // A `const Foo*` loses the pointer, then the `const`, and is recorded as `Foo`.
    if constexpr (isRef<Plain>)
        return &TypeOf<typename Plain::Target>();
    else
        return &TypeOf<std::remove_cv_t<std::remove_pointer_t<Plain>>>();
}

template <class Parameter>
decltype(auto) Unbox(const Value& value) {
    using Plain = std::remove_cvref_t<Parameter>;
    if constexpr (isRef<Plain> || std::is_pointer_v<Plain>)
        return value.Get<Plain>();
    else
        return value.As<Plain>();
}

template <class Result, class F>
Value BoxResult(F call) {
    // `void` is split off first, as a call without a result cannot be an argument to `Value::Of`.
    if constexpr (std::is_void_v<Result>) {
        call();
        return {};
    } else if constexpr (std::is_copy_constructible_v<std::remove_cvref_t<Result>>) {
        return Value::Of(call());
    } else {
        return Value::Borrow(call());
    }
}

/// `Self` is the described type for a member function, and void for a static one.
template <class Self, class Result, class... Parameters, class F>
MethodDescriptor Wrap(F function) {
    MethodDescriptor method;
    method.isStatic = std::is_void_v<Self>;
    method.returnType = DeclaredType<Result>();
    (method.parameters.push_back({DeclaredType<Parameters>(), {}}), ...);
    method.call = [function]([[maybe_unused]] void* target,
                             [[maybe_unused]] std::span<const Value> arguments) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            // The explicit `-> Result` keeps a returned reference a reference; a deduced type
            // would drop it and copy the object.
            return BoxResult<Result>([&]() -> Result {
                if constexpr (std::is_void_v<Self>)
                    return function(Unbox<Parameters>(arguments[I])...);
                else
                    return (static_cast<Self*>(target)->*function)(Unbox<Parameters>(arguments[I])...);
            });
        }(std::index_sequence_for<Parameters...>());
    };
    return method;
}

// `Self` is not used here, but lets all three overloads be called alike.
template <class Self, class Result, class... Parameters>
MethodDescriptor ToMethod(Result (*function)(Parameters...)) {
    return Wrap<void, Result, Parameters...>(function);
}

// `Class` may be a base of `Self` when the method is inherited. `Wrap` gets `Self`, so the untyped
// target is cast to its real type before any conversion to the base.
template <class Self, class Class, class Result, class... Parameters>
MethodDescriptor ToMethod(Result (Class::*function)(Parameters...)) {
    return Wrap<Self, Result, Parameters...>(function);
}

template <class Self, class Class, class Result, class... Parameters>
MethodDescriptor ToMethod(Result (Class::*function)(Parameters...) const) {
    return Wrap<Self, Result, Parameters...>(function);
}

} // namespace Engine::Detail
