/*
 * Registers the two buttons for reflection and, when the page is created, connects each to its
 * handler, which passes a factor to `GameCommands::MultiplyMoney`.
 */
#include "toolkit/debug/pages/PlayerMoneyDebugView.h"

namespace OrvantaTools::DebugTools {

void PlayerMoneyDebugView::Describe(TypeBuilder<PlayerMoneyDebugView>& type) {
    type.Base<ECSModuleDebugPanel>()
        .Field("x10", &PlayerMoneyDebugView::x10)
        .Field("div10", &PlayerMoneyDebugView::div10);
}

void PlayerMoneyDebugView::OnPageCreated() {
    x10->onClick.Subscribe(this, &PlayerMoneyDebugView::OnX10Pressed);
    div10->onClick.Subscribe(this, &PlayerMoneyDebugView::OnDiv10Pressed);
}

} // namespace OrvantaTools::DebugTools
