/*
 * Turns a tween's time into progress along the curve that its Ease value selects, and registers
 * those values by name.
 */
#include "engine/tween/Ease.h"

#include "engine/reflect/TypeBuilder.h"

#include <cmath>
#include <numbers>

namespace Engine {

void Describe(TypeBuilder<Ease>& type) {
    using enum Ease;
    type.Value("Unset", Unset)
        .Value("Linear", Linear)
        .Value("InSine", InSine)
        .Value("OutSine", OutSine)
        .Value("InOutSine", InOutSine)
        .Value("InQuad", InQuad)
        .Value("OutQuad", OutQuad)
        .Value("InCubic", InCubic)
        .Value("OutCubic", OutCubic)
        .Value("OutBack", OutBack);
}

float Evaluate(Ease ease, float time) {
    // The ends skip the curves, whose rounded sines and cosines might miss 0 or 1 slightly.
    if (time <= 0 || time >= 1)
        return Clamp01(time);
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float overshoot = 1.7f;
    const float left = 1 - time;
    switch (ease) {
    case Ease::Linear:
        return time;
    case Ease::InSine:
        return 1 - std::cos(time * pi / 2);
    case Ease::OutSine:
        return std::sin(time * pi / 2);
    case Ease::InOutSine:
        return (1 - std::cos(time * pi)) / 2;
    case Ease::InQuad:
        return time * time;
    case Ease::InCubic:
        return time * time * time;
    case Ease::OutCubic:
        return 1 - left * left * left;
    case Ease::OutBack:
        // Progress passes 1 and comes back: at time 0.5 it is 1 + 0.25 * (0.85 - 0.5) = 1.0875.
        return 1 + left * left * (overshoot * time - left);
    case Ease::Unset:
    case Ease::OutQuad:
        // Both leave the switch for the out-quad formula below, which gives 0.75 at time 0.5.
        break;
    }
    return 1 - left * left;
}

} // namespace Engine
