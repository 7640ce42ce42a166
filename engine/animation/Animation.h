#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// Plays one clip at a time on its object, after the per-frame hooks. Deactivating it stops the clip.
class Animation : public Component {
public:
    bool realTime = false; ///< Whether it ignores the time scale.

    /// Starts the clip from its beginning, and shows its first pose at once.
    void Play(Ref<AnimationClip> clip);
    /// Leaves the object in its present pose.
    void Stop() { clip_ = nullptr; }
    /// False once a clip that does not loop has reached its end.
    bool isPlaying() const { return static_cast<bool>(clip_); }

    static void Describe(TypeBuilder<Animation>& type);

protected:
    void OnDeactivated() override { Stop(); }
    void OnLateFrame() override;

private:
    Ref<AnimationClip> clip_;
    double normalizedTime_ = 0;
};

} // namespace Engine
