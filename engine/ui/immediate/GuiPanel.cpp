/*
 * Runs the `onGui` handlers once a frame and gives each control call the object that stood at the
 * same place in the last pass, or else a new copy of its template. Clicks and edits set the `used`
 * flag of an item, which the next Button, Toolbar or TextField call at that place reads and
 * clears. Items that the pass did not ask for are destroyed at its end.
 */
#include "engine/ui/immediate/GuiPanel.h"

#include "engine/scene/Lifetime.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/layout/LayoutElement.h"

#include <utility>

namespace Engine {

GuiPanel& GuiPanel::current() {
    if (!current_)
        throw InvalidOperationError("immediate-mode controls exist only inside the pass of a GuiPanel");
    return *current_;
}

void GuiPanel::OnFrame() {
    itemsShown_ = 0;
    openGroup_ = transform();
    current_ = this;
    onGui.Raise();
    current_ = nullptr;
    DropItemsFrom(itemsShown_);
}

void GuiPanel::DropItemsFrom(std::size_t first) {
    // From the back, so that the controls in a row go before the row itself.
    for (; items_.size() > first; items_.pop_back())
        DestroyImmediate(items_.back().object);
}

GuiPanel::Item& GuiPanel::NextItem(Ref<GameObject> source, float width) {
    const std::size_t place = itemsShown_;
    // A mismatch drops the later items too, which keeps the list in the order of the calls. If the
    // last pass showed a label and two buttons and this one asks for two labels, both buttons go.
    if (place == items_.size() || items_[place].source != source || items_[place].parent != openGroup_) {
        DropItemsFrom(place);
        const Ref<GameObject> object = Instantiate(source, openGroup_);
        // Holds the place and not a reference, which growth of `items_` could invalidate. The
        // place stays right because items leave only from the back.
        const auto markUsed = [this, place](const auto&...) { items_[place].used = true; };
        if (const auto button = object->GetComponent<Engine::Button>())
            button->onClick.Subscribe(this, markUsed);
        if (const auto field = object->GetComponent<InputField>())
            field->onValueChanged.Subscribe(this, markUsed);
        items_.push_back({source, object, openGroup_});
    }
    Item& item = items_[itemsShown_++];
    const LayoutElement& natural = *source->GetComponent<LayoutElement>();
    LayoutElement& layout = *item.object->GetComponent<LayoutElement>();
    layout.minWidth = width < 0 ? natural.minWidth : width;
    layout.preferredWidth = width < 0 ? natural.preferredWidth : width;
    layout.flexibleWidth = width < 0 ? natural.flexibleWidth : 0;
    return item;
}

GuiPanel::Item& GuiPanel::NextButton(std::string_view text, float width) {
    Item& item = NextItem(buttonTemplate, width);
    item.object->GetComponentInChildren<Text>()->setText(text);
    // A kept button may still have the colour that Toolbar gave it.
    item.object->GetComponent<Graphic>()->setColor(buttonTemplate->GetComponent<Graphic>()->color());
    return item;
}

void GuiPanel::BeginHorizontal(float width) {
    openGroup_ = NextItem(rowTemplate, width).object->transform();
}

void GuiPanel::EndHorizontal() {
    if (openGroup_ == transform())
        throw InvalidOperationError("no row is open");
    openGroup_ = openGroup_->parent();
}

void GuiPanel::Label(std::string_view text, float width) {
    NextItem(labelTemplate, width).object->GetComponent<Text>()->setText(text);
}

bool GuiPanel::Button(std::string_view text, float width) {
    return std::exchange(NextButton(text, width).used, false);
}

int GuiPanel::Toolbar(int selected, std::span<const std::string> options, float width) {
    int reported = selected;
    BeginHorizontal(width);
    for (int i = 0; i < std::ssize(options); ++i) {
        Item& option = NextButton(options[i], -1);
        if (i != selected)
            option.object->GetComponent<Graphic>()->setColor(unselectedColor);
        if (std::exchange(option.used, false))
            reported = i;
    }
    EndHorizontal();
    return reported;
}

std::string GuiPanel::TextField(const std::string& text, float width) {
    Item& item = NextItem(fieldTemplate, width);
    const Ref<InputField> field = item.object->GetComponent<InputField>();
    // A focused field is overwritten only when the caller passes a new text, so typing survives.
    // If the caller gives "a" and the user makes it "ab", this returns "ab" once; a caller who
    // still passes "a" then gets "a" back while the focused field keeps "ab".
    const bool changedByCaller = std::exchange(item.text, text) != text;
    const bool edited = item.used;
    if (!edited && (changedByCaller || !field->isFocused()))
        field->setText(text);
    // Cleared after setText, so that a change event raised by that call would not count as an
    // edit.
    item.used = false;
    return edited ? field->text() : text;
}

void GuiPanel::Describe(TypeBuilder<GuiPanel>& type) {
    type.Field("rowTemplate", &GuiPanel::rowTemplate)
        .Field("labelTemplate", &GuiPanel::labelTemplate)
        .Field("buttonTemplate", &GuiPanel::buttonTemplate)
        .Field("fieldTemplate", &GuiPanel::fieldTemplate)
        .Field("unselectedColor", &GuiPanel::unselectedColor);
}

} // namespace Engine
