/*
 * Steps through the sprites by elapsed time rather than by counting frames, so a slow frame skips
 * pictures instead of stretching the effect. The overloads and `PlayInstance` all end in
 * `Play(float)`, which draws through `ShowInd`.
 */
#include "toolkit/ui/effects/AnimatedEffect.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/scene/Lifetime.h"
#include "toolkit/foundation/sequences/Sequence.h"

#include <algorithm>
#include <cmath>

namespace OrvantaTools::UI {

Task<> AnimatedEffect::Play(float FPS) {
    // The clamp below needs at least one frame, since its upper bound would otherwise be -1.
    if (sprites.empty())
        throw OutOfRangeError("an animated effect has no frames");
    // The object may be destroyed while the task waits, so the loop tests this reference after
    // each wait before it touches a member again.
    const Ref effect(this);
    const int count = Utils::CountOf(sprites);
    const float duration = static_cast<float>(count) / FPS;
    float elapsed = 0;
    for (bool last = false; !last;) {
        // Decided before drawing, so the last picture is still shown for a frame. With 3 sprites
        // at 30 FPS the duration is 0.1 s; at 0.12 s the product is 3.6, which clamps to index 2.
        last = elapsed >= duration && !effect->looped;
        effect->ShowInd(
            std::clamp(SaturatingCast(elapsed / duration * static_cast<float>(count)), 0, count - 1));
        elapsed += Time::deltaTime();
        // Keeps the remainder, so 0.12 s of a 0.1 s loop goes on from 0.02 s.
        if (effect->looped)
            elapsed = std::fmod(elapsed, duration);
        co_await EndOfFrame();
        if (!effect)
            co_return;
    }
    Destroy(effect->gameObject());
}

Task<> AnimatedEffect::Play(Vector3 position, float FPS) {
    transform()->setPosition(position);
    return Play(FPS);
}

Task<> AnimatedEffect::PlayInstance(Vector3 position, Ref<Transform> parent) {
    return Instantiate(Ref(this), parent)->Play(position, defaultFPS);
}

void AnimatedEffect::ShowInd(int index) {
    if (pic)
        pic->setSprite(Utils::At(sprites, index));
    if (picSprite)
        picSprite->sprite = Utils::At(sprites, index);
    if (shadow)
        shadow->setSprite(Utils::At(shadows, index));
    if (shadowSprite)
        shadowSprite->sprite = Utils::At(shadows, index);
}

void AnimatedEffect::OnCreated() {
    if (autoplay)
        Play(defaultFPS);
}

void AnimatedEffect::Describe(TypeBuilder<AnimatedEffect>& type) {
    type.Field("pic", &AnimatedEffect::pic)
        .Field("shadow", &AnimatedEffect::shadow)
        .Field("picSprite", &AnimatedEffect::picSprite)
        .Field("shadowSprite", &AnimatedEffect::shadowSprite)
        .Field("sprites", &AnimatedEffect::sprites)
        .Field("shadows", &AnimatedEffect::shadows)
        .Field("autoplay", &AnimatedEffect::autoplay)
        .Field("looped", &AnimatedEffect::looped);
}

} // namespace OrvantaTools::UI
