/*
 * Resets and switches the pair of finger images that a tutorial animates, with one of them active
 * at a time.
 */
#include "game/board/FingerGuide.h"

#include "engine/tween/Tweens.h"

namespace Marlox {

Sequence FingerGuide::BeginAnimation() {
    sequence.Kill();
    // Tweens on the images end before the colours are reset, or they could go on writing over
    // them.
    Tweens::KillAll(fingerImage);
    Tweens::KillAll(fingerClickImage);
    fingerImage->setColor(Color::white.WithAlpha(0));
    // The pressed image can be opaque at once, since it stays inactive until ShowPressed(true).
    fingerClickImage->setColor(Color::white);
    ShowPressed(false);
    return sequence = Tweens::NewSequence(this);
}

void FingerGuide::ShowPressed(bool pressed) {
    fingerImage->gameObject()->SetActive(!pressed);
    fingerClickImage->gameObject()->SetActive(pressed);
}

void FingerGuide::Describe(TypeBuilder<FingerGuide>& type) {
    type.Field("camera", &FingerGuide::camera)
        .Field("finger", &FingerGuide::finger)
        .Field("fingerImage", &FingerGuide::fingerImage)
        .Field("fingerClickImage", &FingerGuide::fingerClickImage)
        .Field("appearDelay", &FingerGuide::appearDelay)
        .Field("appearDurtation", &FingerGuide::appearDurtation);
}

} // namespace Marlox
