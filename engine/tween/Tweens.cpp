/*
 * Builds the ready-made tweens from functions that take the progress and set a value, and hands
 * them to the TweenPlayer. Moves and scales go through Property or To, which read the start at the
 * first step, while LocalRotateBy reads it when called.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenPlayer.h"

namespace Engine::Tweens {

Tween Progress(Owner target, float duration, std::function<void(float)> step) {
    return TweenPlayer::Get().Add(target, duration, std::move(step));
}

Tween Move(Ref<Transform> target, Vector3 to, float duration) {
    return Property(target, &Transform::position, &Transform::setPosition, to, duration);
}

Tween LocalMove(Ref<Transform> target, Vector3 to, float duration) {
    return Property(target, &Transform::localPosition, &Transform::setLocalPosition, to, duration);
}

Tween LocalMoveZ(Ref<Transform> target, float to, float duration) {
    // Reads x and y afresh at every step, so that another tween may move them at the same time.
    const auto setDepth = [moved = &*target](float z) {
        moved->setLocalPosition({Vector2(moved->localPosition()), z});
    };
    return To(
        target, [target] { return target->localPosition().z; }, setDepth, to, duration);
}

Tween Scale(Ref<Transform> target, Vector3 to, float duration) {
    return Property(target, &Transform::localScale, &Transform::setLocalScale, to, duration);
}

Tween Scale(Ref<Transform> target, float to, float duration) {
    return Scale(target, Vector3(to), duration);
}

Tween LocalRotateBy(Ref<Transform> target, Vector3 degrees, float duration) {
    // The angles are added as plain numbers: 350 turned by 720 runs to 1070, two full turns.
    const Vector3 from = target->localEulerAngles();
    return Between(target, from, from + degrees, duration,
                   [target](Vector3 angles) { target->setLocalEulerAngles(angles); });
}

// Having no function to apply is what makes the player treat it as a sequence; Insert then extends
// its duration from 0.
Sequence NewSequence(Owner owner) {
    return TweenPlayer::Get().Add(owner, 0, nullptr);
}

Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback) {
    return NewSequence(owner).AppendInterval(seconds).SetRealTime().OnComplete(std::move(callback));
}

void KillAll(Owner targetOrOwner) {
    // An empty owner would match every tween whose `owner` was never set.
    if (targetOrOwner != Owner())
        TweenPlayer::Get().KillAll(targetOrOwner);
}

void Step() {
    TweenPlayer::Get().Step();
}

int Count() {
    return TweenPlayer::Get().count();
}

} // namespace Engine::Tweens
