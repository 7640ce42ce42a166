#pragma once

#include "engine/scene/Transform.h"
#include "toolkit/ui/tweens/TweenInTime.h"

namespace OrvantaTools::UI {

/// Swings a transform between two sets of local Euler angles, easing at both ends.
class TweenRotation : public TweenInTime {
public:
    Ref<Transform> tgt;
    Vector3 angleStart;
    Vector3 angleEnd;

    static void Describe(TypeBuilder<TweenRotation>& type);

protected:
    void OnProgress(float progress) override;
};

/// Swings a transform's local scale between 1 and `tgtScale`.
class TweenScale : public TweenInTime {
public:
    Ref<Transform> tgt;
    float tgtScale = 0;

    static void Describe(TypeBuilder<TweenScale>& type);

protected:
    void OnProgress(float progress) override { tgt->setLocalScale(Vector3(Lerp(1.f, tgtScale, progress))); }
};

/// Keeps a transform turning while the tween runs.
class TransformRotation : public TweenInTime {
public:
    Ref<Transform> tgt;
    Vector3 angleSpeed; ///< Degrees per second of scaled time, about each axis.

    static void Describe(TypeBuilder<TransformRotation>& type);

protected:
    void OnProgress(float progress) override;

private:
    Vector3 angles_;
};

} // namespace OrvantaTools::UI
