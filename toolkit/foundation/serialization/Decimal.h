#pragma once

#include "toolkit/foundation/Toolkit.h"

#include <cstdint>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace OrvantaTools {

/// A 128-bit decimal number as it is stored: a 96-bit magnitude, divided by ten to the power `scale`.
struct Decimal {
    static constexpr int maxScale = 28;

    std::uint32_t low = 0;
    std::uint32_t middle = 0;
    std::uint32_t high = 0;
    std::uint8_t scale = 0;
    bool negative = false;

    /// Compares the stored form, so 1.0 differs from 1.00.
    bool operator==(const Decimal&) const = default;

    static void Describe(TypeBuilder<Decimal>& type);
};

} // namespace OrvantaTools
