/*
 * Keeps an index within a list of texts and shows the chosen one in the caption. Opening builds a
 * fresh item per option, lays the popup out, hangs it where it fits and scrolls to the choice. A
 * click on an item closes the list and goes through `setValue`, which notifies if the index has
 * changed.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Lifetime.h"

#include <algorithm>

namespace Engine {
namespace {
constexpr float popupGap = 4;
} // namespace

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // The items of an open list carry the indices and texts of the old options.
    Close();
    SetValueWithoutNotify(value_);
}

void Dropdown::setValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    if (value_ != before)
        Notify(bindings_, onValueChanged, value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The lower limit is applied last: without options the upper one is -1, and the result is
    // still 0.
    value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    if (caption)
        caption->setText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::Open() {
    if (options_.empty())
        return;
    for (const Ref<Transform> item : list->content->children())
        DestroyImmediate(item->gameObject());
    for (int i = 0; i < std::ssize(options_); ++i)
        AddItem(i);
    popup->gameObject()->SetActive(true);
    // The heights read below are valid only after this layout pass.
    Layout::Rebuild(popup->gameObject());

    const float all = list->content->rect().height, shown = std::min(all, maxListHeight);
    // The popup gets the list's height plus whatever it has around the list.
    HangPopup(shown + popup->rect().height - RectOf(list)->rect().height);
    // Centres the chosen item, so the list must have its final height by now. With 10 options, 400
    // units in all, 320 shown and index 5, the offset is 400 * 5.5 / 10 - 160 = 60.
    list->ScrollTo(all * (static_cast<float>(value_) + 0.5f) / static_cast<float>(options_.size()) -
                   shown / 2);
}

void Dropdown::Close() {
    if (popup)
        popup->gameObject()->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (isOpen())
        Close();
    else if (isUsable())
        Open();
}

void Dropdown::OnDeactivated() {
    Control::OnDeactivated();
    Close();
}

void Dropdown::AddItem(int index) {
    const Ref<Button> item = Instantiate(itemTemplate, list->content);
    item->gameObject()->setName(options_[index]);
    item->gameObject()->SetActive(true);
    item->GetComponentInChildren<Text>(true)->setText(options_[index]);
    // The mark is made transparent on all items but the chosen one.
    if (const Ref<Graphic> mark = item->targetGraphic; mark && index != value_)
        mark->setColor(mark->color().WithAlpha(0));
    item->onClick.Subscribe(this, [this, index] {
        // Closed first, so that handlers of the change already find the list shut.
        Close();
        setValue(index);
    });
}

void Dropdown::HangPopup(float height) {
    const Ref<RectTransform> own = RectOf(this);
    const Vector2 lowEnd =
        own->TransformPoint({own->rect().center().x, own->rect().y - popupGap - height, 0});
    // Tests the middle of the popup's low edge as if it hung below. If that point is off the
    // screen, the popup goes above, with anchor, pivot and gap mirrored.
    const bool below = Rect::Between({}, Screen::size()).Contains(lowEnd);
    const float edge = below ? 0 : 1;
    popup->setAnchorMin({0, edge});
    popup->setAnchorMax({1, edge});
    popup->setPivot({0.5f, 1 - edge});
    popup->setAnchoredPosition({0, below ? -popupGap : popupGap});
    Layout::SetLength(*popup, 1, height);
}

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.Base<Control>()
        .Field("options", &Dropdown::options_)
        .Field("value", &Dropdown::value_)
        .Field("caption", &Dropdown::caption)
        .Field("popup", &Dropdown::popup)
        .Field("list", &Dropdown::list)
        .Field("itemTemplate", &Dropdown::itemTemplate)
        .Field("maxListHeight", &Dropdown::maxListHeight)
        .Field("onValueChanged", &Dropdown::bindings_);
}

} // namespace Engine
