#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace Engine {

enum class LoopType {
    Restart,
    Yoyo,        ///< Every other loop runs backwards.
    Incremental, ///< Each loop goes on from the last one's end by the same distance.
};

/// A handle of a tween, a sequence or a delayed call; see Tweens.h for how to make one. The animation runs
/// whether or not the handle is kept. On an empty handle, or once it has ended, every operation does nothing.
class Tween {
public:
    static constexpr int endless = -1;

    /// Whether it has neither completed nor been killed.
    bool active() const;
    /// Ends it where it is, without completing it. Safe from inside its own callbacks.
    void Kill() const;

    Tween SetEase(Ease ease) const;
    /// Plays it `count` times in all, or `endless`ly. A sequence always restarts.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetDelay(float seconds) const;
    /// Makes it follow real time, so that it goes on during a pause.
    Tween SetRealTime() const;
    /// Makes it end with `owner` as well as with its target.
    Tween SetOwner(Owner owner) const;
    Tween OnComplete(std::function<void()> callback) const;

protected:
    friend class TweenPlayer;

    std::uint32_t slot_ = 0;
    std::uint64_t serial_ = 0;
};

/// Tweens, pauses and callbacks on one timeline. Build it before its first step. A tween that joins it is
/// played by the sequence alone and ends with it. Each loop first takes the tweens back to their starts.
class Sequence : public Tween {
public:
    /// Adds the tween after everything so far.
    Sequence Append(Tween tween) const;
    /// Adds the tween alongside the one that was appended last.
    Sequence Join(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
};

} // namespace Engine
