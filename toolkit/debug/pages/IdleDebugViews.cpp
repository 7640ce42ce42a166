/*
 * Registers the controls of four debug pages, covering bonuses, hard currency, player level and
 * the tutorial, by name with the type system. There is no page behaviour here.
 */
#include "toolkit/debug/pages/IdleDebugViews.h"

namespace OrvantaTools::DebugTools {

void BonusDebugView::Describe(TypeBuilder<BonusDebugView>& type) {
    // Naming the base keeps this page's description tied to that of `ECSModuleDebugPanel`; the
    // other three pages do the same.
    type.Base<ECSModuleDebugPanel>().Field("bonusButtonTemplate", &BonusDebugView::bonusButtonTemplate);
}

void HardCurrencyDebugView::Describe(TypeBuilder<HardCurrencyDebugView>& type) {
    type.Base<ECSModuleDebugPanel>()
        .Field("x10", &HardCurrencyDebugView::x10)
        .Field("div10", &HardCurrencyDebugView::div10);
}

void PlayerLevelDebugView::Describe(TypeBuilder<PlayerLevelDebugView>& type) {
    type.Base<ECSModuleDebugPanel>().Field("addLevelButton", &PlayerLevelDebugView::addLevelButton);
}

void TutorialDebugView::Describe(TypeBuilder<TutorialDebugView>& type) {
    type.Base<ECSModuleDebugPanel>()
        .Field("tutorialEnabled", &TutorialDebugView::tutorialEnabled)
        .Field("shownChaprter", &TutorialDebugView::shownChaprter);
}

} // namespace OrvantaTools::DebugTools
