/*
 * Runs the shop window: its tabs, its close button and its offer of coins for an advertisement. A
 * press on a tab and a call to `SelecTab` both end in `OnTabPressed`, which shows that tab and
 * hides the others. `OnStarted` falls back to the first tab only if nothing has been selected by
 * then.
 */
#include "game/skins/shop/MarloxSkinsWindow.h"

#include "engine/core/Waits.h"
#include "engine/ui/graphics/Text.h"
#include "game/windows/effects/OVXMoneySoakEffect.h"

#include <fmt/format.h>

#include <algorithm>

namespace Marlox::UI {

void MarloxSkinsWindow::SelecTab(int index) {
    // The check also protects the clamp, whose upper bound would be -1 for an empty list. With
    // three tabs, index 7 selects tab 2 and index -1 selects tab 0.
    if (!_tabs.empty())
        OnTabPressed(_tabs[std::clamp<std::ptrdiff_t>(index, 0, std::ssize(_tabs) - 1)]);
}

void MarloxSkinsWindow::OnTabPressed(Ref<StoreTab> tab) {
    if (tab->Selected())
        return;
    for (const Ref<StoreTab> each : _tabs)
        each->Show(each == tab);
}

void MarloxSkinsWindow::OnGetClicked() {
    PressForRewarded(AdPlacement::skinsWindow_getCoins_rv, [this](bool watched) {
        if (watched)
            OVXMoneySoakEffect::instance()->Explode(_moneyToAdd);
    });
}

void MarloxSkinsWindow::OnCreated() {
    for (const Ref<StoreTab> tab : _tabs)
        tab->TabPressed.Subscribe(this, &MarloxSkinsWindow::OnTabPressed);
    _closeButton->onClick.Subscribe(this, [this] { Close(); });
    _getCoinsButton->onClick.Subscribe(this, &MarloxSkinsWindow::OnGetClicked);
}

void MarloxSkinsWindow::OnStarted() {
    // The first showing may have asked for a tab already.
    if (std::ranges::none_of(_tabs, [](Ref<StoreTab> tab) { return tab->Selected(); }))
        SelecTab(0);
}

Routine MarloxSkinsWindow::ShowingRoutine() {
    _getCoinsButton->GetComponentInChildren<Text>(true)->setText(fmt::format("Get {}", _moneyToAdd));
    co_await NextFrame();
}

void MarloxSkinsWindow::Describe(TypeBuilder<MarloxSkinsWindow>& type) {
    type.Base<MarloxWindow>()
        .Field("_tabs", &MarloxSkinsWindow::_tabs)
        .Field("_closeButton", &MarloxSkinsWindow::_closeButton)
        .Field("_getCoinsButton", &MarloxSkinsWindow::_getCoinsButton)
        .Field("_moneyToAdd", &MarloxSkinsWindow::_moneyToAdd);
}

} // namespace Marlox::UI
