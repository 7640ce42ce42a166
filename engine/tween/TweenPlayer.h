#pragma once

#include "engine/tween/Tween.h"

#include <deque>
#include <vector>

namespace Engine {

/// Holds and steps the run's tweens. Internal to the engine.
class TweenPlayer {
public:
    /// One entry of a sequence: a tween or a callback.
    struct Entry {
        double start;
        Tween tween;
        std::function<void()> callback;
        bool begun = false;
        bool over = false;
    };

    struct State {
        std::uint64_t serial = 0; ///< 0 once it has ended.
        Owner target;
        Owner owner;
        double elapsed = 0;
        double duration = 0; ///< Of one loop.
        double delay = 0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::Unset;
        bool realTime = false;
        bool inSequence = false;
        std::function<void(float)> apply;
        std::function<void()> onComplete;

        std::vector<Entry> entries;
        double lastAppend = 0;
        double loop = 0; ///< The loop that a sequence is in.

        bool running() const { return serial != 0 && !target.gone() && !owner.gone(); }
    };

    static TweenPlayer& Get();

    Sequence Add(Owner target, float duration, std::function<void(float)> apply);
    /// Null once the tween has ended.
    State* Find(Tween tween);
    void Insert(Sequence sequence, Tween tween, bool alongside);
    void Kill(State& state);
    void KillAll(Owner targetOrOwner);
    void Step();
    int count() const { return static_cast<int>(playing_.size()); }

private:
    /// Shows the moment `time` of the tween's own timeline; true when that is its end.
    bool Show(State& state, double time);
    void PlayEntries(State& sequence, double time);
    void Rewind(State& sequence);

    std::deque<State> states_; ///< A deque, so that a callback may add tweens while one is being stepped.
    std::vector<std::uint32_t> playing_;
    std::vector<std::uint32_t> free_;
};

} // namespace Engine
