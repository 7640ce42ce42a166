/*
 * Plays tweens and sequences out of numbered slots that are used again. Add fills a slot and gives
 * out its number with a fresh serial, and Find turns such a handle back into the state while the
 * serial still matches. Step moves the top-level tweens on; a tween inside a sequence gets its
 * time from PlayEntries instead. Kill only zeroes serials, and the slots are emptied at the end of
 * Step, so a state stays in place while its callbacks run.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/core/Guard.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

#include <cmath>
#include <ranges>

namespace Engine {
namespace {

PerRun<TweenPlayer> player;
/// Goes on from run to run, so that a handle never comes to name another tween.
std::uint64_t lastSerial = 0;

/// Steps are floats, so the frames of a duration may add up to a hair less than it.
constexpr double slack = 1e-6;

void Call(const std::function<void()>& callback, Owner owner) {
    if (callback)
        Guarded("a tween's callback", owner, callback);
}

} // namespace

TweenPlayer& TweenPlayer::Get() {
    return *player;
}

Sequence TweenPlayer::Add(Owner target, float duration, std::function<void(float)> apply) {
    if (free_.empty()) {
        free_.push_back(static_cast<std::uint32_t>(states_.size()));
        states_.emplace_back();
    }
    Sequence handle;
    handle.slot_ = playing_.emplace_back(free_.back());
    free_.pop_back();
    State& state = states_[handle.slot_];
    state.serial = handle.serial_ = ++lastSerial;
    state.target = target;
    state.duration = std::max(0.f, duration);
    state.apply = std::move(apply);
    return handle;
}

// A tween whose target or owner is gone counts as ended at once, before Step has cleared its slot.
TweenPlayer::State* TweenPlayer::Find(Tween tween) {
    State* state = tween.slot_ < states_.size() ? &states_[tween.slot_] : nullptr;
    return state && state->serial == tween.serial_ && state->running() ? state : nullptr;
}

// An appended tween starts at the sequence's present end, one put alongside at the start of the
// last appended. In a sequence 1 s long, appending two loops of 1 s with a delay of 0.5 s starts
// them at 1 and makes the length 3.5.
void TweenPlayer::Insert(Sequence sequence, Tween tween, bool alongside) {
    State* timeline = Find(sequence);
    State* inner = Find(tween);
    if (!timeline || !inner)
        return;
    inner->inSequence = true;
    // The length worked out below needs a finite number of loops, at least one.
    inner->loops = std::max(inner->loops, 1);
    if (!alongside)
        timeline->lastAppend = timeline->duration;
    timeline->entries.push_back({timeline->lastAppend, tween});
    timeline->duration =
        std::max(timeline->duration, timeline->lastAppend + inner->delay + inner->duration * inner->loops);
}

// Takes the tweens inside a sequence along, at any depth. It runs no callback and leaves
// `playing_` alone, so it may be called in the middle of a step.
void TweenPlayer::Kill(State& state) {
    state.serial = 0;
    for (const Entry& entry : state.entries)
        if (State* inner = Find(entry.tween))
            Kill(*inner);
}

void TweenPlayer::KillAll(Owner targetOrOwner) {
    for (const std::uint32_t slot : playing_)
        if (State& state = states_[slot]; state.target == targetOrOwner || state.owner == targetOrOwner)
            Kill(state);
}

void TweenPlayer::Step() {
    const double scaledStep = Time::deltaTime(), realStep = Time::unscaledDeltaTime();
    // The count is taken beforehand, so tweens added by a callback wait for the next step.
    for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
        State& state = states_[playing_[i]];
        const double step = state.realTime ? realStep : scaledStep;
        if (!state.running()) {
            Kill(state);
        } else if (!state.inSequence && step > 0 && Show(state, state.elapsed += step)) {
            // Ended before the callback, so that its handle finds nothing there; `onComplete`
            // itself lasts until the slot is emptied below.
            Kill(state);
            Call(state.onComplete, state.target);
        }
    }
    std::erase_if(playing_, [this](std::uint32_t slot) {
        if (states_[slot].serial != 0)
            return false;
        states_[slot] = {};
        free_.push_back(slot);
        return true;
    });
}

bool TweenPlayer::Show(State& state, double time) {
    time -= state.delay;
    if (time < 0)
        return false;
    // The end shows the last loop at progress 1, not a further loop at 0. With 3 loops of 2 s,
    // time 5 is loop 2 at 0.5, and time 6 is loop 2 at 1. A duration of 0 also takes this way,
    // which avoids dividing by it.
    const bool over = state.loops != Tween::endless && time + slack >= state.duration * state.loops;
    const bool instant = over || state.duration == 0;
    const double loop = instant ? std::max(state.loops - 1, 0) : std::floor(time / state.duration);
    const double progress = instant ? 1 : time / state.duration - loop;

    if (state.apply) {
        // Odd loops run back: a quarter into loop 1 is eased as 0.75.
        const bool backwards = state.loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1;
        const float eased = Evaluate(state.ease, static_cast<float>(backwards ? 1 - progress : progress));
        try {
            state.apply(state.loopType == LoopType::Incremental ? static_cast<float>(loop) + eased : eased);
        } catch (...) {
            LogException(std::current_exception(), "a tween's step", state.target);
            // A tween that throws ends here, and the result below is then false, so its
            // `onComplete` is not called.
            Kill(state);
        }
    } else {
        // On entering a later loop, the old one is first played to its end, so that no entry is
        // missed, and then rewound. Loops that one step skips altogether are not played.
        if (std::exchange(state.loop, loop) < loop) {
            PlayEntries(state, state.duration);
            Rewind(state);
        }
        PlayEntries(state, progress * state.duration);
    }
    return over && state.running();
}

// Stops as soon as a callback has ended the sequence.
void TweenPlayer::PlayEntries(State& sequence, double time) {
    for (std::size_t i = 0; i < sequence.entries.size() && sequence.running(); ++i) {
        Entry& entry = sequence.entries[i];
        if (entry.over || time + slack < entry.start)
            continue;
        entry.begun = true;
        State* inner = Find(entry.tween);
        // An entry with no running tween is over once it is reached. A finished tween is not
        // killed, since a rewind may need it again. The slack can let an entry in slightly early,
        // hence the floor of 0.
        entry.over = !inner || Show(*inner, std::max(time - entry.start, 0.0));
        if (entry.over)
            Call(inner ? inner->onComplete : entry.callback, sequence.target);
    }
}

// Goes backwards, so that where several entries set the same property, the value from the earliest
// is the one that remains. Entries that had not begun are left alone.
void TweenPlayer::Rewind(State& sequence) {
    for (Entry& entry : std::views::reverse(sequence.entries)) {
        State* inner = std::exchange(entry.begun, false) ? Find(entry.tween) : nullptr;
        entry.over = false;
        if (inner && inner->apply)
            Show(*inner, inner->delay);
        else if (inner)
            Rewind(*inner);
    }
}

} // namespace Engine
