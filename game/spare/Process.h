#pragma once

#include "engine/core/Math.h"
#include "game/Game.h"

#include <cmath>
#include <numbers>

namespace HcUtils {

/// A span of time that its owner moves on by hand.
class Process {
public:
    bool isGoing = false;

    Process() = default;
    /// Going, unless the duration is negative.
    explicit Process(float duration) : isGoing(duration >= 0), duration_(duration) {}

    float elapsed() const { return elapsed_; }
    float duration() const { return duration_; }
    /// Only once the duration is exceeded.
    bool isFinished() const { return elapsed_ > duration_; }

    /// Not clamped. A duration of 0 counts as 1 here.
    float progress() const { return elapsed_ / (duration_ == 0 ? 1 : duration_); }
    /// Eased at both ends, and kept within [0, 1].
    float smoothProgress() const { return glm::smoothstep(0.f, 1.f, progress()); }
    float easeOutProgress() const { return EaseOut(progress()); }
    /// A quarter of a sine wave.
    static float EaseOut(float progress) { return std::sin(progress * std::numbers::pi_v<float> / 2); }

    void Start(float duration);
    void OnUpdate(float dt);
    /// Stops a process that is finished, and tells whether it was.
    bool StopIsFinished();
    void StopProcess();

private:
    float elapsed_ = 0;
    float duration_ = 0;
};

} // namespace HcUtils
