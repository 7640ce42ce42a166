#pragma once

#include "engine/tween/Tweens.h"
#include "game/Game.h"

namespace Marlox {

/// The swell with which a finished layer or picture says so: a little above `scale`, and back, in 0.6 s.
inline Sequence Pulse(Ref<Transform> target, float scale) {
    return Tweens::NewSequence(target)
        .Append(Tweens::Scale(target, scale * 1.05f, 0.3f))
        .Append(Tweens::Scale(target, scale, 0.3f));
}

} // namespace Marlox
