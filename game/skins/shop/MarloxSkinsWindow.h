#pragma once

#include "game/skins/shop/StoreTab.h"
#include "game/windows/MarloxWindow.h"

namespace Marlox::UI {

/// The shop: tabs of items, and coins for a rewarded advertisement.
class MarloxSkinsWindow : public MarloxWindow {
public:
    std::vector<Ref<StoreTab>> _tabs;
    Ref<Button> _closeButton;
    Ref<Button> _getCoinsButton;
    int _moneyToAdd = 500;

    /// An index outside the tabs selects the nearest one.
    void SelecTab(int index);
    void OnTabPressed(Ref<StoreTab> tab);
    void OnGetClicked();

    static void Describe(TypeBuilder<MarloxSkinsWindow>& type);

protected:
    void OnCreated() override;
    void OnStarted() override;
    Routine ShowingRoutine() override;
};

} // namespace Marlox::UI
