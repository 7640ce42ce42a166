#pragma once

#include "engine/entities/Entity.h"
#include "toolkit/foundation/Toolkit.h"

#include <concepts>

namespace OrvantaTools::ECSGame {

/// What a component needs for a process system to advance it.
template <class T>
concept IDurableProcess = requires(T process) {
    { process.paused } -> std::convertible_to<bool>;
    { process.finished() } -> std::same_as<bool>;
    { process.elapsed += 1.f };
    { process.speed() } -> std::same_as<float>;
    { process.ticksOffline } -> std::convertible_to<bool>;
};

/// A timer that is saved with the world. It stays once it is finished, until its owner removes or restarts
/// it.
struct DurableProcess {
    float elapsed = 0;  ///< Seconds.
    float duration = 0; ///< Seconds.
    bool paused = false;
    float _speedMinus1 = 0;    ///< So that a zero-filled process runs at speed 1.
    bool ticksOffline = false; ///< Whether it also advances by the time the player is away.

    static DurableProcess Create(float duration, float elapsed = 0, bool ticksOffline = false) {
        return {.elapsed = elapsed, .duration = duration, .ticksOffline = ticksOffline};
    }

    float speed() const { return _speedMinus1 + 1; }
    void setSpeed(float speed) { _speedMinus1 = speed - 1; }
    float remaining() const { return duration - elapsed; }
    bool finished() const { return elapsed >= duration; }
    /// From 0 to 1; not a number while both times are 0.
    float progress() const;
    void setProgress(float progress);

    static void Describe(TypeBuilder<DurableProcess>& type);
};

} // namespace OrvantaTools::ECSGame
