/*
 * Switches the pages of the shop: a `StoreTab` sets the look of its button and hands the change to
 * the `TabContents` on its own object, which shows the page and refreshes its items.
 */
#include "game/skins/shop/StoreTab.h"

namespace Marlox::UI {

void TabContents::Show(bool show) {
    _contentsParent->SetActive(show);
    if (shown_ == show)
        return;
    // Subscribers run before `shown_` is updated, so they must use the argument; `Shown()` still
    // gives the old state.
    ShownChanged.Raise(show);
    shown_ = show;
    UpdateItems();
}

void TabContents::OnCreated() {
    ShownChanged.Subscribe(this, &TabContents::OnShownChanged);
    // No event announces the starting state, so the handler is called directly once.
    OnShownChanged(shown_);
}

void TabContents::Describe(TypeBuilder<TabContents>& type) {
    type.Field("_contentsParent", &TabContents::_contentsParent)
        .Field("_itemsParent", &TabContents::_itemsParent);
}

void StoreTab::Show(bool show) {
    selected_ = show;
    _tabActive->SetActive(show);
    _tabInactive->SetActive(!show);
    if (_contents()->Shown() != show)
        _contents()->Show(show);
}

void StoreTab::OnTabButtonPressed() {
    if (!selected_)
        TabPressed.Raise(this);
}

void StoreTab::OnCreated() {
    _tabButton->onClick.Subscribe(this, &StoreTab::OnTabButtonPressed);
    Init();
}

void StoreTab::Describe(TypeBuilder<StoreTab>& type) {
    type.Field("_tabButton", &StoreTab::_tabButton)
        .Field("_tabActive", &StoreTab::_tabActive)
        .Field("_tabInactive", &StoreTab::_tabInactive);
}

} // namespace Marlox::UI
