/*
 * Registers the authored fields of the tutorial overlays with the reflection builder, so each new
 * authored member needs an entry here as well as its declaration.
 */
#include "toolkit/ECSGame/tutorial/TutorialViews.h"

namespace OrvantaTools::ECSGame::Tutorial {

void Highlighter::Describe(TypeBuilder<Highlighter>& type) {
    // The base is a template instantiated with the class itself, so the type argument must match
    // the class being described.
    type.Base<ComponentHasInstance<Highlighter>>()
        .Field("helpText", &Highlighter::helpText)
        .Field("dimMaskRect", &Highlighter::dimMaskRect)
        .Field("margin", &Highlighter::margin);
}

void TutorialButton::Describe(TypeBuilder<TutorialButton>& type) {
    // No base is named here, as this class derives directly from Component.
    type.Field("showTouch", &TutorialButton::showTouch).Field("touchShift", &TutorialButton::touchShift);
}

void TutorialAssistantView::Describe(TypeBuilder<TutorialAssistantView>& type) {
    type.Base<ComponentHasInstance<TutorialAssistantView>>()
        .Field("textLabel", &TutorialAssistantView::textLabel)
        .Field("parent", &TutorialAssistantView::parent)
        .Field("anim", &TutorialAssistantView::anim)
        .Field("canCloseParent", &TutorialAssistantView::canCloseParent)
        .Field("letterDelay", &TutorialAssistantView::letterDelay)
        .Field("tutorialButton", &TutorialAssistantView::tutorialButton);
}

} // namespace OrvantaTools::ECSGame::Tutorial
