#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "toolkit/ui/tweens/TweenInTime.h"

namespace HcUtils {

/// Moves its target out and back, from where that is at the tween's creation.
class TweenJiggle : public UI::TweenInTime {
public:
    Ref<Transform> target;
    Vector3 jiggle; ///< The furthest offset, in world space.
    bool easeOut = false;

    static void Describe(TypeBuilder<TweenJiggle>& type);

protected:
    void OnCreated() override;
    void OnProgress(float progress) override;

private:
    Vector3 startPosition;
};

/// Spins its target for as long as the tween runs.
class TweenSpinning : public UI::TweenInTime {
public:
    Ref<Transform> target;
    Vector3 rotation; ///< Degrees about each axis, in a second of scaled time.

    static void Describe(TypeBuilder<TweenSpinning>& type);

protected:
    void OnProgress(float) override;
};

/// Spins its target all the time.
class TransformRotator : public Component {
public:
    Ref<Transform> target;
    Vector3 rotation; ///< Degrees about each axis, in a second of scaled time.

    static void Describe(TypeBuilder<TransformRotator>& type);

protected:
    void OnFrame() override;
};

} // namespace HcUtils
