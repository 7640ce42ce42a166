#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Transform.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

struct PositionRotation {
    Vector3 position;
    Quaternion rotation;
};

namespace Utils {

PositionRotation GetPositionRotation(Ref<Transform> tr);
PositionRotation GetLocalPositionRotation(Ref<Transform> tr);
void SetPositionRotation(Ref<Transform> tr, const PositionRotation& posRot);
void SetLocalPositionRotation(Ref<Transform> tr, const PositionRotation& posRot);
/// No offset, no rotation and a scale of 1.
void SetDefaultLocalPosition(Ref<Transform> t);

/// Moves in a straight line at an even speed. The task fails when the transform is destroyed on the way.
Task<> MovingTo(Ref<Transform> tr, Vector3 tgtPos, float duration, bool realtime = false, bool local = false);
/// The same for a uniform scale, which starts from the present x scale.
Task<> ScalingTo(Ref<Transform> tr, float tgtScale, float duration, bool realTime = false);

} // namespace Utils

} // namespace OrvantaTools
