/*
 * Carries out the operations of tween handles on the states that TweenPlayer holds. Most go
 * through Change, which edits the state if the handle still finds one and returns the same handle,
 * so that calls can be chained.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenPlayer.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Handle, class F>
Handle Change(Handle tween, F change) {
    if (TweenPlayer::State* state = TweenPlayer::Get().Find(tween))
        change(*state);
    return tween;
}

} // namespace

bool Tween::active() const {
    return TweenPlayer::Get().Find(*this) != nullptr;
}

void Tween::Kill() const {
    Change(*this, [](auto& state) { TweenPlayer::Get().Kill(state); });
}

Tween Tween::SetEase(Ease ease) const {
    return Change(*this, [&](auto& state) { state.ease = ease; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Change(*this, [&](auto& state) {
        // Any negative count means endless, and 0 is raised to 1.
        state.loops = count < 0 ? endless : std::max(count, 1);
        state.loopType = type;
    });
}

Tween Tween::SetDelay(float seconds) const {
    return Change(*this, [&](auto& state) { state.delay = std::max(0.f, seconds); });
}

Tween Tween::SetRealTime() const {
    return Change(*this, [](auto& state) { state.realTime = true; });
}

Tween Tween::SetOwner(Owner owner) const {
    return Change(*this, [&](auto& state) { state.owner = owner; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    // A second call replaces the earlier callback.
    return Change(*this, [&](auto& state) { state.onComplete = std::move(callback); });
}

Sequence Sequence::Append(Tween tween) const {
    TweenPlayer::Get().Insert(*this, tween, false);
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    TweenPlayer::Get().Insert(*this, tween, true);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Change(*this, [&](auto& state) {
        // Recorded before the duration grows, so it marks the interval's start: 0.5 seconds added
        // to a duration of 2 leave lastAppend at 2 and the duration at 2.5.
        state.lastAppend = state.duration;
        state.duration += std::max(0.f, seconds);
    });
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return Change(*this, [&](auto& state) {
        // The callback sits at the current end and takes no time; duration and lastAppend stay the
        // same.
        state.entries.push_back({state.duration, {}, std::move(callback)});
    });
}

} // namespace Engine
