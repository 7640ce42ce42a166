#pragma once

#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// Base of small animations placed on objects: while it runs, it turns its own clock into a progress for the
/// subclass to apply. The clock stands still while the component is inactive.
class TweenInTime : public Component {
public:
    float duration = 1; ///< Seconds for one loop.
    bool startsEnabled = false;
    float loopsCount = -1; ///< 0 or less runs endlessly; fractions count.
    bool realtime = false; ///< Whether the time scale is ignored.
    /// Whether the tween runs, as `SetEnabled` leaves it. The component's own flag is `Component::enabled`.
    bool enabled = false;
    float elapsed = 0;

    /// Starts or stops the tween. A change resets the clock and applies the first progress.
    void SetEnabled(bool enabled);
    /// On a running tween this changes only the number of loops.
    virtual void Play(int loopsCount);
    virtual void PlayOnce() { Play(1); }
    void PlayLooped() { Play(-1); }
    /// Plays, and completes when the tween has stopped or is destroyed.
    Task<> Playing(int loopsCount);
    Task<> PlayingOnce() { return Playing(1); }

    /// From 0 to 1 and back in each loop.
    virtual float GetProgress() const;

    static void Describe(TypeBuilder<TweenInTime>& type);

protected:
    virtual void OnEnabledChanged() {}
    virtual void OnProgress(float progress) = 0;
    void OnProgress() { OnProgress(GetProgress()); }

    /// Rises from 0 to 1 and falls back while `x` passes through each `period`.
    static float PingPong(float x, float period);

    void OnCreated() override { enabled = startsEnabled; }
    void OnFrame() override;
};

} // namespace OrvantaTools::UI
