/*
 * Reads, writes and animates the placement of a transform. Both animations read their start value
 * once and pass a step function to `AsyncUtils::SecondsWithProgress`, which they await. Each step
 * therefore depends on the progress alone, not on the step before.
 */
#include "toolkit/foundation/scene/Placement.h"

#include "toolkit/foundation/async/AsyncUtils.h"

namespace OrvantaTools::Utils {

PositionRotation GetPositionRotation(Ref<Transform> tr) {
    return {tr->position(), tr->rotation()};
}

PositionRotation GetLocalPositionRotation(Ref<Transform> tr) {
    return {tr->localPosition(), tr->localRotation()};
}

void SetPositionRotation(Ref<Transform> tr, const PositionRotation& posRot) {
    tr->setPosition(posRot.position);
    tr->setRotation(posRot.rotation);
}

void SetLocalPositionRotation(Ref<Transform> tr, const PositionRotation& posRot) {
    tr->setLocalPosition(posRot.position);
    tr->setLocalRotation(posRot.rotation);
}

void SetDefaultLocalPosition(Ref<Transform> t) {
    SetLocalPositionRotation(t, {});
    t->setLocalScale(Vector3(1));
}

Task<> MovingTo(Ref<Transform> tr, Vector3 tgtPos, float duration, bool realtime, bool local) {
    // With `local`, `tgtPos` is taken in the parent's space, so the start must be read in that
    // space too.
    const Vector3 start = local ? tr->localPosition() : tr->position();
    const auto step = [=](float progress) {
        const Vector3 position = Engine::Lerp(start, tgtPos, progress);
        local ? tr->setLocalPosition(position) : tr->setPosition(position);
    };
    co_await AsyncUtils::SecondsWithProgress(duration, step, realtime);
}

Task<> ScalingTo(Ref<Transform> tr, float tgtScale, float duration, bool realTime) {
    // One number goes to all three axes: from (2, 3, 1) to 4, half-way gives (3, 3, 3), so unequal
    // proportions are lost at the first step.
    const float start = tr->localScale().x;
    const auto step = [=](float progress) {
        tr->setLocalScale(Vector3(Engine::Lerp(start, tgtScale, progress)));
    };
    co_await AsyncUtils::SecondsWithProgress(duration, step, realTime);
}

} // namespace OrvantaTools::Utils
