#pragma once

#include "toolkit/foundation/sequences/Sequence.h"

#include <limits>
#include <optional>

// Figures over the floats that `getValue` gives for the elements of a sequence.
namespace OrvantaTools::Utils {

/// `defaultValue` for an empty sequence.
float Max(Sequence auto&& items, auto getValue, float defaultValue = 0) {
    std::optional<float> greatest;
    for (auto&& item : items) {
        const float value = Call(getValue, item);
        const float soFar = greatest.value_or(std::numeric_limits<float>::lowest());
        greatest = soFar > value ? soFar : value;
    }
    return greatest.value_or(defaultValue);
}

/// `defaultValue` for an empty sequence.
float Min(Sequence auto&& items, auto getValue, float defaultValue = 0) {
    return -Max(
        items, [&](auto&& item) { return -static_cast<float>(Call(getValue, item)); }, -defaultValue);
}

/// Not-a-number for an empty sequence.
float Mean(Sequence auto&& items, auto getValue) {
    float sum = 0;
    int count = 0;
    for (auto&& item : items) {
        sum += static_cast<float>(Call(getValue, item));
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : std::numeric_limits<float>::quiet_NaN();
}

/// The first element with the greatest value; a default one when no value is above the lowest finite float.
template <Sequence S>
ElementOf<S> MaxItem(S&& items, auto getValue) {
    ElementOf<S> best{};
    float bestValue = std::numeric_limits<float>::lowest();
    for (auto&& item : items) {
        if (const float value = Call(getValue, item); value > bestValue) {
            best = item;
            bestValue = value;
        }
    }
    return best;
}

/// The counterpart of `MaxItem`.
template <Sequence S>
ElementOf<S> MinItem(S&& items, auto getValue) {
    return MaxItem(items, [&](auto&& item) { return -static_cast<float>(Call(getValue, item)); });
}

/// The product of the items; 1 when there are none.
float Multiply(Sequence auto&& items) {
    float product = 1;
    for (const float item : items)
        product *= item;
    return product;
}

} // namespace OrvantaTools::Utils
