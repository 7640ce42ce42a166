/*
 * Binds the speed buttons and the toggle that shows or hides the play/pause control. Speed changes
 * pass through `SetTime`, while the toggle writes a setting of `PlayPauseView`.
 */
#include "toolkit/debug/pages/GameTimeDebugView.h"

#include "toolkit/debug/widgets/PlayPauseView.h"
#include "toolkit/foundation/settings/BuildMode.h"

namespace OrvantaTools::DebugTools {

// The setting is static, so it applies to the control in general and needs no instance of it here.
void GameTimeDebugView::OnShowPauseToggleChanged(bool on) {
    PlayPauseView::setShownInDebug(on);
}

void GameTimeDebugView::Describe(TypeBuilder<GameTimeDebugView>& type) {
    type.Base<ECSModuleDebugPanel>()
        .Field("xDot25", &GameTimeDebugView::xDot25)
        .Field("xDot50", &GameTimeDebugView::xDot50)
        .Field("x1", &GameTimeDebugView::x1)
        .Field("x2", &GameTimeDebugView::x2)
        .Field("x4", &GameTimeDebugView::x4)
        .Field("x8", &GameTimeDebugView::x8)
        .Field("disabledByReleaseParent", &GameTimeDebugView::disabledByReleaseParent)
        .Field("showPause", &GameTimeDebugView::showPause);
}

void GameTimeDebugView::OnPageCreated() {
    xDot25->onClick.Subscribe(this, &GameTimeDebugView::OnXDot25TimePressed);
    xDot50->onClick.Subscribe(this, &GameTimeDebugView::OnXDot50TimePressed);
    x1->onClick.Subscribe(this, &GameTimeDebugView::OnX1TimePressed);
    x2->onClick.Subscribe(this, &GameTimeDebugView::OnX2TimePressed);
    x4->onClick.Subscribe(this, &GameTimeDebugView::OnX4TimePressed);
    x8->onClick.Subscribe(this, &GameTimeDebugView::OnX8TimePressed);

    disabledByReleaseParent->SetActive(false);
    // The starting value is set before the handler is subscribed; the other way round, merely
    // creating the page could write the setting back.
    showPause->setIsOn(PlayPauseView::shouldBeShown());
    // In a release build the toggle still shows the state but cannot be changed.
    showPause->setInteractable(!BuildModeSettings::release());
    showPause->onValueChanged.Subscribe(this, &GameTimeDebugView::OnShowPauseToggleChanged);
}

} // namespace OrvantaTools::DebugTools
