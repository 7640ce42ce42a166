/*
 * Runs the clock that the tweens share. SetEnabled starts and stops it, OnFrame advances it, and
 * GetProgress turns it into the value that a subclass applies in OnProgress. When the loops are
 * used up, OnFrame stops the tween through the same SetEnabled.
 */
#include "toolkit/ui/tweens/TweenInTime.h"

#include "engine/core/Time.h"
#include "engine/core/Waits.h"

#include <cmath>

namespace OrvantaTools::UI {

void TweenInTime::SetEnabled(bool enabled) {
    if (enabled == this->enabled)
        return;
    this->enabled = enabled;
    elapsed = 0;
    // The clock is reset first, so a stop as well as a start applies the progress of time 0.
    // OnEnabledChanged comes last and can override the result.
    OnProgress();
    OnEnabledChanged();
}

void TweenInTime::Play(int loopsCount) {
    this->loopsCount = static_cast<float>(loopsCount);
    SetEnabled(true);
}

Task<> TweenInTime::Playing(int loopsCount) {
    Play(loopsCount);
    // The tween may be destroyed during the wait, so the Ref is tested before it is used.
    co_await Until([tween = Ref(this)] { return !tween || !tween->enabled; });
}

float TweenInTime::GetProgress() const {
    return PingPong(elapsed, duration);
}

// With period 2, x = 0.5 gives 0.5, x = 1 gives 1 and x = 1.5 gives 0.5 again. The clamp absorbs
// rounding in the wrap; period must not be 0.
float TweenInTime::PingPong(float x, float period) {
    const float half = period / 2;
    const float wrapped = glm::clamp(x - period * std::floor(x / period), 0.f, period);
    return (half - std::abs(wrapped - half)) / half;
}

void TweenInTime::OnFrame() {
    if (!enabled)
        return;
    elapsed += realtime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (loopsCount > 0 && elapsed > loopsCount * duration)
        SetEnabled(false);
    else
        OnProgress();
}

void TweenInTime::Describe(TypeBuilder<TweenInTime>& type) {
    type.Field("duration", &TweenInTime::duration)
        .Field("startsEnabled", &TweenInTime::startsEnabled)
        .Field("loopsCount", &TweenInTime::loopsCount)
        .Field("realtime", &TweenInTime::realtime)
        .Method("SetEnabled", &TweenInTime::SetEnabled)
        .Method("Play", &TweenInTime::Play)
        .Method("PlayOnce", &TweenInTime::PlayOnce)
        .Method("PlayLooped", &TweenInTime::PlayLooped);
}

} // namespace OrvantaTools::UI
