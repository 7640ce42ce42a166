#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "toolkit/foundation/math/RandomDraws.h"
#include "toolkit/foundation/sequences/Converting.h"
#include "toolkit/foundation/sequences/Iteration.h"

#include <type_traits>

// The named values of a described enumeration, ascending as unsigned numbers; one with two names comes twice.
// A sequence whose elements have no static type is a `std::vector<Value>`, which every sequence helper takes.
namespace OrvantaTools::Utils {

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// For an enumeration that is known only at run time.
std::vector<Value> EnumValues(const TypeDescriptor& enumType);

/// Unboxes every element; `InvalidCastError` at one that is no `T`.
template <class T>
std::vector<T> ToList(const std::vector<Value>& items) {
    return ConvertAll(items, &Value::Get<T>);
}

template <Enumeration T>
std::vector<T> EnumValues() {
    return ToList<T>(EnumValues(TypeOf<T>()));
}

template <Enumeration TEnum>
void ForEach(auto action) {
    ForEach(EnumValues<TEnum>(), action);
}

template <Enumeration T>
constexpr bool EnumEquals(T a, T b) {
    return a == b;
}

/// `OutOfRangeError` for an enumeration without values.
template <Enumeration T>
T RandomEnumElement() {
    const std::vector<T> values = EnumValues<T>();
    return At(values, RandomInd(values));
}

/// Zero for an enumeration without values.
template <Enumeration T>
T RandomValue() {
    return RandomElement(EnumValues<T>());
}

} // namespace OrvantaTools::Utils
