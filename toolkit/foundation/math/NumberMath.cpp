/*
 * Scalar helpers for curves, rounding and interpolation. `Pow` rounds through `RoundToInt`, and
 * `Lerp` limits its share through `Clamp`.
 */
#include "toolkit/foundation/math/NumberMath.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <limits>

namespace OrvantaTools::Utils {

float Sigmoid(float x) {
    return 1 / (std::exp(-x) + 1);
}

float SigmoidInverse(float s) {
    // Undoes `Sigmoid` between 0 and 1: 0.5 gives 0, while 0 and 1 themselves give the infinities.
    return -std::log(1 / s - 1);
}

int Pow(int basE, int power) {
    return RoundToInt(std::pow(static_cast<float>(basE), static_cast<float>(power)));
}

int RoundToInt(double val) {
    return std::isinf(val) ? std::numeric_limits<int>::min() : Engine::RoundToInt(val);
}

double MoveTowards(double curr, double tgt, double maxDelta) {
    // Prevents overshoot: from 9 towards 10 by 3 gives 10, not 12.
    if (std::abs(curr - tgt) <= maxDelta)
        return tgt;
    return curr < tgt ? curr + maxDelta : curr - maxDelta;
}

double Clamp(double val, double min, double max) {
    // Tested first because the comparisons in `std::min` and `std::max` could silently drop a
    // not-a-number.
    if (std::isnan(val) || std::isnan(min) || std::isnan(max))
        return std::numeric_limits<double>::quiet_NaN();
    return std::min(std::max(val, min), max);
}

double Lerp(double from, double to, double t) {
    const double share = Clamp(t, 0, 1);
    return share * to + (1 - share) * from;
}

} // namespace OrvantaTools::Utils
