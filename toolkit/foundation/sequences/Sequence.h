#pragma once

#include "engine/core/Errors.h"
#include "toolkit/foundation/Toolkit.h"

#include <functional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
template <class T>
class EntityBufferOf;
} // namespace Engine

// The vocabulary of the sequence helpers. Counts and positions are `int`. A callback is anything invocable,
// member pointers included; calling a missing one throws `NullReferenceError`.
namespace OrvantaTools::Utils {

/// Anything that can be walked from its first element to its last.
template <class S>
concept Sequence = std::ranges::input_range<S>;

/// A sequence with a count and access by position.
template <class L>
concept IndexedList = std::ranges::random_access_range<L> && std::ranges::sized_range<L>;

template <Sequence S>
using ElementOf = std::ranges::range_value_t<S>;

namespace Detail {
template <class B>
inline constexpr bool isEntityBuffer = false;
template <class T>
inline constexpr bool isEntityBuffer<Engine::EntityBufferOf<T>> = true;
} // namespace Detail

/// The values that an entity carries. Helpers that take one have forms of their own, which win over those for
/// sequences.
template <class B>
concept PerEntityBuffer = Detail::isEntityBuffer<std::remove_cvref_t<B>>;

/// A sequence that is no `PerEntityBuffer`.
template <class S>
concept PlainSequence = Sequence<S> && !PerEntityBuffer<S>;

/// The elements of a buffer as a sequence, read by position as it is walked. It shares the buffer's list.
template <class T>
auto Elements(const Engine::EntityBufferOf<T>& buffer) {
    return std::views::iota(0, buffer.length()) |
           std::views::transform([buffer](int i) { return buffer[i]; });
}

/// What `F` gives for the elements of `S`.
template <class F, Sequence S, class... More>
using ResultOf = std::remove_cvref_t<std::invoke_result_t<F&, std::ranges::range_reference_t<S>, More...>>;

/// A pointer, a `Ref`, an optional, a function: whatever can be missing and says so when tested.
template <class T>
concept Nullable = std::is_pointer_v<T> || std::is_null_pointer_v<T> ||
                   (std::is_class_v<T> && !Sequence<T> && std::is_constructible_v<bool, const T&> &&
                    !std::is_convertible_v<const T&, bool>);

/// A dead `Ref` is missing too; a plain value never is.
template <class T>
constexpr bool IsMissing(const T& value) {
    if constexpr (Nullable<T>)
        return !static_cast<bool>(value);
    else
        return false;
}

[[noreturn]] void ThrowMissingCallback();
[[noreturn]] void ThrowIndexOutOfRange(int ind, int count);

template <class F, class... Args>
decltype(auto) Call(F& callback, Args&&... args) {
    if (IsMissing(callback))
        ThrowMissingCallback();
    return std::invoke(callback, std::forward<Args>(args)...);
}

/// `callback` in the form that the standard algorithms take, with the check of `Call`.
template <class F>
auto Checked(F& callback) {
    return [&callback](auto&&... args) -> decltype(auto) {
        return Call(callback, std::forward<decltype(args)>(args)...);
    };
}

int CountOf(const std::ranges::sized_range auto& items) {
    return static_cast<int>(std::ranges::size(items));
}

bool IndIsValid(const IndexedList auto& list, int ind) {
    return ind >= 0 && ind < CountOf(list);
}

/// The element at `ind`; `OutOfRangeError` when there is none.
decltype(auto) At(IndexedList auto&& list, int ind) {
    if (!IndIsValid(list, ind))
        ThrowIndexOutOfRange(ind, CountOf(list));
    return std::ranges::begin(list)[ind];
}

} // namespace OrvantaTools::Utils
