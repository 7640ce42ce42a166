/*
 * Runs the game's debug commands from one block of buttons and chooses on activation which groups
 * of them are visible. The presses go to `GameCommands`, except for the change of location, which
 * uses the controller of the locations page.
 */
#include "toolkit/debug/pages/ECSCommonDebugView.h"

#include "toolkit/debug/pages/LocationsDebugView.h"
#include "toolkit/foundation/scene/SceneObjects.h"

namespace OrvantaTools::DebugTools {

// The controller works out the next index itself and gets it straight back, so the order of the
// locations stays its own affair. It is used unchecked and must exist by the time of the press.
void ECSCommonDebugView::OnNextLocationPressed() {
    const auto controller = LocationsDebugView::controller();
    controller->DebugChangeLocation(controller->nextLocationInd());
}

// Content binds its buttons to the handlers by the names given here, so renaming one of these
// strings means updating that content too.
void ECSCommonDebugView::Describe(TypeBuilder<ECSCommonDebugView>& type) {
    using Self = ECSCommonDebugView;
    type.Field("gameRootParent", &Self::gameRootParent)
        .Field("resetButton", &Self::resetButton)
        .Field("moneyParent", &Self::moneyParent)
        .Field("levelParent", &Self::levelParent)
        .Field("locationsParent", &Self::locationsParent)
        .Field("timeParent", &Self::timeParent)
        .Field("bonusParent", &Self::bonusParent)
        .Field("bonusButtonTemplate", &Self::bonusButtonTemplate)
        .Field("tutorialEnabled", &Self::tutorialEnabled)
        .Field("tutorialParent", &Self::tutorialParent)
        .Method("OnResetPressed", &Self::OnResetPressed)
        .Method("OnEmailSavePressed", &Self::OnEmailSavePressed)
        .Method("OnX10Pressed", &Self::OnX10Pressed)
        .Method("OnDiv10Pressed", &Self::OnDiv10Pressed)
        .Method("OnNextLocationPressed", &Self::OnNextLocationPressed)
        .Method("OnXDot25TimePressed", &Self::OnXDot25TimePressed)
        .Method("OnXDot50TimePressed", &Self::OnXDot50TimePressed)
        .Method("OnX1TimePressed", &Self::OnX1TimePressed)
        .Method("OnX2TimePressed", &Self::OnX2TimePressed)
        .Method("OnX4TimePressed", &Self::OnX4TimePressed);
}

void ECSCommonDebugView::OnActivated() {
    InitGameRoot();
    // The flags are compile-time constants: `level` and `bonus` are false, so those two groups are
    // hidden and the rest shown. A group may be absent, hence the safe call.
    Utils::SetActiveSafe(moneyParent, money);
    Utils::SetActiveSafe(levelParent, level);
    Utils::SetActiveSafe(locationsParent, locations);
    Utils::SetActiveSafe(timeParent, time);
    Utils::SetActiveSafe(bonusParent, bonus);
    InitBonus();
    InitTutorial();
}

void ECSCommonDebugView::InitGameRoot() {
    Utils::SetActiveSafe(gameRootParent, gameRoot);
    // Unlike its parent object, the button is used without a check and must be present. Each
    // activation makes it pressable again.
    resetButton->setInteractable(true);
}

} // namespace OrvantaTools::DebugTools
