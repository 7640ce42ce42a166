#pragma once

#include "toolkit/foundation/Toolkit.h"

#include <cmath>
#include <concepts>

// Arithmetic is done in the width of the operands.
namespace OrvantaTools::Utils {

constexpr float Sqr(float f) {
    return f * f;
}

float Sigmoid(float x);
float SigmoidInverse(float s);

/// The power in single precision, through `RoundToInt`.
int Pow(int basE, int power);

/// `v` multiplied by itself, one factor at a time; 1 unless `power` is positive.
template <std::floating_point Real>
constexpr Real PowerInt(Real v, int power) {
    Real product = 1;
    for (int i = 0; i < power; ++i)
        product *= v;
    return product;
}

/// How far `v` lies above the whole number below it, so never negative.
template <std::floating_point Real>
Real Frac(Real v) {
    return v - std::floor(v);
}

/// Halves go to the even neighbour. Values beyond the range give its nearest end, except that positive
/// infinity gives the lowest integer; not-a-number gives 0.
int RoundToInt(double val);

/// With `including`, a value equal to either bound counts, whichever bound is the larger.
constexpr bool Between(int val, int min, int max, bool including = true) {
    return (min < val && val < max) || (including && (val == min || val == max));
}

constexpr bool InRange(float v, float min, float max, bool including = true) {
    return including ? min <= v && v <= max : min < v && v < max;
}

inline float ZeroIfSmaller(float v, float eps) {
    return std::abs(v) < eps ? 0 : v;
}

constexpr int Sign(int val) {
    return (val > 0) - (val < 0);
}

/// 1 for true, -1 for false.
constexpr int Sign(bool val) {
    return val ? 1 : -1;
}

/// Not-a-number counts as negative.
constexpr float Sign(float val) {
    return val > 0 ? 1.f : val == 0 ? 0.f : -1.f;
}

/// Neither infinite nor not-a-number.
bool IsSane(std::floating_point auto v) {
    return std::isfinite(v);
}

/// Steps by `maxDelta` towards `tgt`, never past it. A negative step moves away.
double MoveTowards(double curr, double tgt, double maxDelta);
/// `max` wins over `min`; not-a-number in any operand gives not-a-number.
double Clamp(double val, double min, double max);
/// `t` is kept within [0, 1].
double Lerp(double from, double to, double t);

} // namespace OrvantaTools::Utils
