#pragma once

namespace Marlox::MathHelper {

/// Not clamped.
constexpr float Lerp(double from, double to, double step) {
    return static_cast<float>((to - from) * step + from);
}

} // namespace Marlox::MathHelper
