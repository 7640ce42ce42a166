#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

#include <optional>

/// Makes tweens. One runs from the next tween step, on scaled time, with the out-quad ease, and ends with its
/// target; deactivating the target does not stop it. It starts from the value that it finds at its first
/// step. An exception from a callback is logged. Durations are in seconds; one that is not above 0 takes one
/// step.
namespace Engine::Tweens {

/// Calls `step` with the eased progress from 0 to 1, every frame.
Tween Progress(Owner target, float duration, std::function<void(float)> step);

/// Calls `step` with values from `from` to `to`.
template <class V, class Step>
Tween Between(Owner target, V from, V to, float duration, Step step) {
    return Progress(target, duration, [=](float t) { step(t == 1 ? to : V(from + (to - from) * t)); });
}

/// Takes what `get()` gives to `to`, through `set(value)`.
template <class V, class Get, class Set>
Tween To(Owner target, Get get, Set set, V to, float duration) {
    return Progress(target, duration, [=, from = std::optional<V>()](float t) mutable {
        if (!from)
            from = get();
        set(t == 1 ? to : V(*from + (to - *from) * t));
    });
}

/// The same for a property of `target`.
template <class T, class Get, class Set, class V>
Tween Property(Ref<T> target, Get get, Set set, V to, float duration) {
    T* object = &*target; // Safe to keep, since the tween ends with it.
    return To(
        target, [=] { return (object->*get)(); }, [=](V value) { (object->*set)(value); }, to, duration);
}

Tween Move(Ref<Transform> target, Vector3 to, float duration);
Tween LocalMove(Ref<Transform> target, Vector3 to, float duration);
/// Leaves x and y to whoever else moves them.
Tween LocalMoveZ(Ref<Transform> target, float to, float duration);
Tween Scale(Ref<Transform> target, Vector3 to, float duration);
Tween Scale(Ref<Transform> target, float to, float duration);
/// Turns by these Euler degrees from the present local angles; more than a full turn is allowed.
Tween LocalRotateBy(Ref<Transform> target, Vector3 degrees, float duration);

/// For anything with `color()` and `setColor()`.
template <class T>
Tween Tint(Ref<T> target, Color to, float duration) {
    return Property(target, &T::color, &T::setColor, to, duration);
}

/// For anything with `alpha()` and `setAlpha()`, or with a colour, of which only the alpha changes.
template <class T>
Tween Fade(Ref<T> target, float to, float duration) {
    if constexpr (requires { target->setAlpha(to); }) {
        return Property(target, &T::alpha, &T::setAlpha, to, duration);
    } else {
        T* object = &*target;
        return To(
            target, [=] { return object->color().a; },
            [=](float alpha) { object->setColor(object->color().WithAlpha(alpha)); }, to, duration);
    }
}

Sequence NewSequence(Owner owner);
/// Calls `callback` after that much real time, unless it is killed or `owner` is destroyed first.
Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback);

/// Kills every tween with this target or owner.
void KillAll(Owner targetOrOwner);
/// Moves every tween on by this frame's step. For the host.
void Step();
int Count();

} // namespace Engine::Tweens
