/*
 * Fades the two zoom panels in and out, activating a panel before it appears and deactivating it
 * once it has gone. Only the zoom-out panel raises the analytics events, one when it is shown and
 * one when it is hidden.
 */
#include "game/board/ZoomTutorial.h"

#include "engine/tween/Tweens.h"
#include "game/flow/analytics/AnalyticsEvents.h"

namespace Marlox {
namespace {

void FadeIn(Ref<CanvasGroup> panel) {
    // Clearing the alpha before activation keeps the panel from flashing up at its old opacity.
    panel->setAlpha(0);
    panel->gameObject()->SetActive(true);
    Tweens::Fade(panel, 1, 1);
}

void FadeOut(Ref<CanvasGroup> panel) {
    // Hiding may come during the one-second fade-in, which would otherwise pull the alpha back up.
    Tweens::KillAll(panel);
    Tweens::Fade(panel, 0, 0.5f).OnComplete([panel] { panel->gameObject()->SetActive(false); });
}

} // namespace

void ZoomTutorial::ShowZoomInTutorial() {
    FadeIn(zoomInTutorial);
}

void ZoomTutorial::HideZoomInTutorial() {
    FadeOut(zoomInTutorial);
}

void ZoomTutorial::ShowZoomOutTutorial() {
    FadeIn(zoomOutTutorial);
    AnalyticsEvents::instance()->TutorialStepStarted.Raise(this, 1);
}

void ZoomTutorial::HideZoomOutTutorial() {
    AnalyticsEvents::instance()->TutorialStepCompleted.Raise(this);
    FadeOut(zoomOutTutorial);
}

void ZoomTutorial::Describe(TypeBuilder<ZoomTutorial>& type) {
    type.Field("zoomInTutorial", &ZoomTutorial::zoomInTutorial)
        .Field("zoomOutTutorial", &ZoomTutorial::zoomOutTutorial);
}

} // namespace Marlox
