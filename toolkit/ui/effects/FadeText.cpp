/*
 * Plays a floating text on a copy of the template, moving and fading it by the share of its
 * duration that has passed.
 */
#include "toolkit/ui/effects/FadeText.h"

#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/scene/Lifetime.h"
#include "toolkit/ui/widgets/UIUtils.h"

namespace OrvantaTools::UI {

Task<> FadeText::PlayInstance(std::string text, Vector3 position, Ref<Transform> parent) {
    // Hidden before copying, so that the copy starts inactive too and appears only once its text
    // and position are set.
    gameObject()->SetActive(false);
    const Ref<FadeText> copy = Instantiate(Ref(this), parent);
    copy->transform()->setPosition(position);
    copy->label->setText(text);
    copy->gameObject()->SetActive(true);

    for (float elapsed = 0; elapsed < copy->duration; elapsed += Time::deltaTime()) {
        // With the default values, 0.25 s gives an alpha of 0.75 and a shift of (2.5, 7.5, 0).
        const float progress = elapsed / copy->duration;
        UIUtils::SetAlpha(copy->label, 1 - progress);
        copy->transform()->setPosition(position + copy->move * progress);
        co_await EndOfFrame();
        if (!copy)
            co_return;
    }
    Destroy(copy->gameObject());
}

void FadeText::Describe(TypeBuilder<FadeText>& type) {
    type.Field("label", &FadeText::label)
        .Field("duration", &FadeText::duration)
        .Field("move", &FadeText::move);
}

} // namespace OrvantaTools::UI
