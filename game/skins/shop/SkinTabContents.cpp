/*
 * Keeps the item views of a tab in step with the skin controller, which holds the real state.
 * `LoadItems` makes a view for each config, and `UpdateItems` then copies the controller's answers
 * into the flags of the views and redraws them. Presses and advertisement results change the
 * controller first and refresh afterwards. The derived tab also polls the coins, so that a balance
 * changed elsewhere reaches the views.
 */
#include "game/skins/shop/SkinTabContents.h"

#include "engine/core/Waits.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/Tweens.h"
#include "game/flow/MarloxRoot.h"
#include "game/flow/ads/IMainSDKManager.h"
#include "game/skins/MarloxTemplateSkinController.h"

namespace Marlox::UI {

void SkinTabContents::LoadItems() {
    // The map is emptied before the loop starts, so `items` holds no view that is being destroyed.
    for (const auto& [id, item] : std::exchange(items, {}))
        DestroyImmediate(item->gameObject());
    for (const auto config : SkinController()->viewConfigs()) {
        const Ref<MarloxSkinItemView> item = Instantiate(itemTemplate, _itemsParent);
        item->Init(config);
        item->ButtonPressed.Subscribe(this, &SkinTabContents::OnItemButtonPressed);
        // Ids must be unique: a repeated one would replace the earlier view here, and that view
        // would no longer be updated or removed.
        items[config->id] = item;
    }
    _lastActiveSkinId = SkinController()->ActiveSkinId();
    UpdateItems();
}

void SkinTabContents::ActivateItem(std::int64_t id) {
    SkinController()->ActivateSkin(id);
    MoveMark(&MarloxSkinItemView::setActive, _lastActiveSkinId, id);
}

void SkinTabContents::SelectItem(std::int64_t id) {
    if (SkinController()->IsLocked(id))
        return;
    SkinController()->SelectSkin(id);
    MoveMark(&MarloxSkinItemView::setSelected, _lastSelectedSkinId, id);
}

void SkinTabContents::UpdateItems() {
    const Ref<BaseHCSkinController> skins = SkinController();
    for (const auto& [id, item] : items) {
        // All the flags are set before `UpdateView`, so an item is redrawn at most once per pass,
        // however many of them changed.
        item->setEnoughMoney(skins->IsEnoughMoneyToBuy(id));
        item->setActive(id == skins->ActiveSkinId());
        item->setSelected(id == skins->selectedSkinId);
        item->setOwned(skins->IsOwned(id));
        item->setLocked(skins->IsLocked(id));
        if (item->Selected())
            _selectedItem = item;
        item->UpdateView();
        if (skins->TryShowAvailable(id))
            item->PlayAvailableEffect();
    }
    TriggerContentsChanged();
}

void SkinTabContents::OnItemButtonPressed(std::int64_t id) {
    const Ref<BaseHCSkinController> skins = SkinController();
    if (items.contains(id) && !skins->IsLocked(id)) {
        // Selection comes first, so the skin stays selected even if the purchase fails. Ownership
        // is tested before the other cases, so an owned skin is never bought again.
        skins->SelectSkin(id);
        if (skins->IsOwned(id))
            skins->ActivateSkin(id);
        else if (skins->IsForAd(id))
            OfferForAd(id);
        else if (!skins->TryBuySkin(id))
            PulseGetCoinsButton();
    }
    UpdateItems();
}

void SkinTabContents::PulseGetCoinsButton() {
    const Ref<Transform> button = _getCoinsButton->transform();
    Tweens::KillAll(button);
    // The yoyo returns to the scale it began with, so a pulse started during another must first go
    // back to 1 or the button would stay enlarged.
    button->setLocalScale(Vector3(1));
    Tweens::Scale(button, 1.3f, 0.2f).SetLoops(2, LoopType::Yoyo);
}

void SkinTabContents::OfferForAd(std::int64_t id) {
    if (!IMainSDKManager::instance->IsRewardedAvailable())
        return;
    RequestRewarded(this, AdPlacement::skinsWindow_unlockSkin_rv, [this, id](bool watched) {
        if (watched)
            SkinController()->TryGetSkinForAd(id);
        UpdateItems();
    });
}

void SkinTabContents::MoveMark(void (MarloxSkinItemView::*setMark)(bool), std::int64_t& marked,
                               std::int64_t id) {
    // Clearing before setting matters when both ids are the same: the item goes to false and then
    // to true, and keeps its mark. Only flags change here; the picture follows at the next
    // `UpdateView`.
    if (items.contains(marked))
        std::invoke(setMark, *items[marked], false);
    if (items.contains(id))
        std::invoke(setMark, *items[id], true);
    marked = id;
}

void SkinTabContents::Describe(TypeBuilder<SkinTabContents>& type) {
    type.Base<TabContents>()
        .Field("itemTemplate", &SkinTabContents::itemTemplate)
        .Field("_getCoinsButton", &SkinTabContents::_getCoinsButton);
}

Ref<BaseHCSkinController> SkinTabContents_Template::SkinController() const {
    return MarloxRoot::instance()->templateSkins;
}

void SkinTabContents_Template::OnActivated() {
    SkinTabContents::OnActivated();
    moneyCheck_ = CheckMoneyRoutine();
}

Routine SkinTabContents_Template::CheckMoneyRoutine() {
    for (;;) {
        co_await Seconds(1);
        const double money = SkinController()->money();
        // `_lastMoney` starts at -1, so the first check with 200 coins refreshes the items, and
        // the next one with 200 does not.
        if (std::exchange(_lastMoney, money) != money)
            UpdateItems();
    }
}

} // namespace Marlox::UI
