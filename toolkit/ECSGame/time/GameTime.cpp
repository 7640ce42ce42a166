/*
 * Controls pausing through the engine's time scale, which is itself the pause state: no separate
 * flag exists, and paused() reads the scale back. Clock values come from the world root. Instant
 * and eased changes both take their target from GetSpeedWithPause, so they end at the same scale.
 */
#include "toolkit/ECSGame/time/GameTime.h"

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/foundation/async/AsyncUtils.h"
#include "toolkit/foundation/settings/DebugSettings.h"

namespace OrvantaTools {

namespace {
PerRun<bool> changingSoft;
}

float GameTime::time() {
    return ECSGame::GameRoot::instance()->time();
}

float GameTime::deltaTime() {
    return ECSGame::GameRoot::instance()->deltaTime();
}

float GameTime::timeSpeed() {
    return ECSGame::GameRoot::instance()->timeSpeed();
}

float GameTime::GetSpeedWithPause(bool pause) {
    return pause ? 0 : DebugSettings::instance()->timeSpeed() * timeSpeed();
}

void GameTime::SetPause(bool pause) {
    Time::setTimeScale(GetSpeedWithPause(pause));
}

void GameTime::UpdateEngineTimeSpeed() {
    // Passing the current state back in recomputes the scale without ending a pause.
    SetPause(paused());
}

bool GameTime::paused() {
    return Time::timeScale() == 0;
}

void GameTime::Pause() {
    SetPause(true);
}

void GameTime::Unpause() {
    SetPause(false);
}

Task<> GameTime::SetPauseSoft(bool pause, float duration) {
    const float start = Time::timeScale();
    const float end = GetSpeedWithPause(pause);
    // Nothing to ease, so the call finishes at once and never raises the flag.
    if (start == end)
        co_return;
    const auto ease = [start, end](float progress) {
        // Eases in and out: at progress 0.25 the weight is 0.15625, so going from 1 to 0 the scale
        // is then 0.84375.
        const float s = glm::smoothstep(0.f, 1.f, progress);
        Time::setTimeScale((1 - s) * start + s * end);
    };
    *changingSoft = true;
    // The wait has to run in real time, since scaled time would stand still when easing out of a
    // pause.
    co_await AsyncUtils::SecondsWithProgress(duration, ease, true);
    *changingSoft = false;
}

Task<> GameTime::PauseSoft(float duration) {
    return SetPauseSoft(true, duration);
}

Task<> GameTime::UnpauseSoft(float duration) {
    return SetPauseSoft(false, duration);
}

bool GameTime::IsChangingSoft() {
    return *changingSoft;
}

} // namespace OrvantaTools
