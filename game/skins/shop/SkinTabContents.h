#pragma once

#include "game/skins/shop/MarloxSkinItemView.h"
#include "game/skins/shop/StoreTab.h"

#include <map>

namespace Marlox::UI {

/// A tab with one item for each skin of a set. A press activates an owned skin, and buys another or asks for
/// its advertisement.
class SkinTabContents : public TabContents {
public:
    Ref<MarloxSkinItemView> itemTemplate;
    Ref<Button> _getCoinsButton; ///< Pulses when the player is short of coins.

    std::map<std::int64_t, Ref<MarloxSkinItemView>> items;

    virtual Ref<BaseHCSkinController> SkinController() const = 0;

    /// Replaces any earlier items.
    void LoadItems() override;
    void ActivateItem(std::int64_t id) override;
    /// Does nothing for a locked skin.
    void SelectItem(std::int64_t id) override;
    void UpdateItems() override;
    void OnItemButtonPressed(std::int64_t id) override;

    static void Describe(TypeBuilder<SkinTabContents>& type);

protected:
    void OnActivated() override { UpdateItems(); }

private:
    void PulseGetCoinsButton();
    void OfferForAd(std::int64_t id);
    /// Moves a mark from the item `marked`, if there is one, to the item `id`.
    void MoveMark(void (MarloxSkinItemView::*setMark)(bool), std::int64_t& marked, std::int64_t id);

    Ref<MarloxSkinItemView> _selectedItem;
};

/// The tab of the game's skin set. While it is active it follows the player's coins, once a second.
class SkinTabContents_Template : public SkinTabContents {
public:
    Ref<BaseHCSkinController> SkinController() const override;

protected:
    void OnActivated() override;
    void OnDeactivated() override { moneyCheck_.Stop(); }

private:
    Routine CheckMoneyRoutine();

    Routine moneyCheck_;
};

} // namespace Marlox::UI
