#pragma once

#include "engine/ui/controls/Button.h"
#include "game/Game.h"

#include <cstdint>

namespace Marlox::UI {

/// The page of one tab of the shop.
class TabContents : public Component {
public:
    Ref<GameObject> _contentsParent; ///< Shown with the tab.
    Ref<Transform> _itemsParent;

    Event<bool> ShownChanged;
    /// Raised after every refresh of the items.
    Event<> ContentsChanged;

    bool Shown() const { return shown_; }
    virtual void Show(bool show);
    void TriggerContentsChanged() { ContentsChanged.Raise(); }

    virtual void LoadItems() = 0;
    virtual void ActivateItem(std::int64_t id) = 0;
    virtual void SelectItem(std::int64_t id) = 0;
    virtual void UpdateItems() = 0;
    virtual void OnItemButtonPressed(std::int64_t id) = 0;

    static void Describe(TypeBuilder<TabContents>& type);

protected:
    void OnCreated() override;
    virtual void OnShownChanged(bool /*shown*/) {}

    std::int64_t _lastActiveSkinId = -1;
    std::int64_t _lastSelectedSkinId = -1;
    double _lastMoney = -1;

private:
    bool shown_ = false;
};

/// The button of one tab of the shop. Its object also carries the tab's `TabContents`.
class StoreTab : public Component {
public:
    Ref<Button> _tabButton;
    Ref<GameObject> _tabActive;
    Ref<GameObject> _tabInactive;

    /// Raised for a press while the tab is not selected.
    Event<Ref<StoreTab>> TabPressed;

    bool Selected() const { return selected_; }
    void Show(bool show);
    /// Loads the items.
    void Init() { _contents()->LoadItems(); }
    void OnTabButtonPressed();

    static void Describe(TypeBuilder<StoreTab>& type);

protected:
    void OnCreated() override;

private:
    Ref<TabContents> _contents() const { return GetComponent<TabContents>(); }

    bool selected_ = false;
};

} // namespace Marlox::UI
