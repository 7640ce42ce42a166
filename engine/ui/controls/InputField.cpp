/*
 * Edits a text for the one field that has the focus, which all fields share in `focused_`. While
 * focused, `Animate` checks each frame whether the edit ends, then lets `ReadKeys` apply the typed
 * keys to a copy in code points. The result goes back through `setText`, which refreshes the
 * display and notifies. `ShowCaret` moves the label just enough to keep the caret in view.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/core/Unicode.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float blinkSeconds = 1.1f;
constexpr Key editingKeys[] = {Key::Backspace, Key::Delete, Key::LeftArrow, Key::RightArrow,
                               Key::Home,      Key::End,    Key::Return,    Key::V};

} // namespace

void InputField::setText(std::string text) {
    // `ReadKeys` calls this even when just the caret has moved; an equal text must raise nothing.
    if (text == text_)
        return;
    text_ = std::move(text);
    Show();
    Notify(changeBindings_, onValueChanged, text_);
}

void InputField::Focus() {
    // The other field ends first, because its `EndEdit` switches the editing mode off, which is
    // switched on again below.
    if (focused_ && !isFocused())
        focused_->EndEdit();
    if (!isUsable())
        return;
    focused_ = this;
    Input::setEditingText(true);
    caretIndex_ = Unicode::ToCodePoints(text_).size();
    caretRestSeconds_ = 0;
    Show();
}

void InputField::EndEdit() {
    if (!isFocused())
        return;
    // The focus is given up before the handlers run, so they see the field unfocused, and a nested
    // `EndEdit` does nothing.
    focused_ = {};
    Input::setEditingText(false);
    Show();
    Notify(endBindings_, onEndEdit, text_);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    // Measured before `Focus`, which puts the caret at the end and may shift the label under the
    // finger.
    const std::size_t tapped =
        label->layout().NearestCaret(label->box(), ScreenToLocal(label->transform(), event.position));
    Focus();
    caretIndex_ = tapped;
}

void InputField::OnDeactivated() {
    Control::OnDeactivated();
    EndEdit();
}

void InputField::Animate(float seconds) {
    if (!isFocused())
        return;
    caretRestSeconds_ += seconds;
    const bool pressedElsewhere =
        Input::mousePressed() && !RectOf(this)->worldRect().Contains(Input::mousePosition());
    // Return never reaches `ReadKeys` in a single-line field, as it ends the edit here.
    const bool finished = Input::WasTyped(Key::Escape) || (!multiLine && Input::WasTyped(Key::Return));
    if (pressedElsewhere || finished || !isUsable())
        return EndEdit();
    if (!Input::typedText().empty() || std::ranges::any_of(editingKeys, Input::WasTyped))
        ReadKeys();
    ShowCaret();
}

void InputField::ReadKeys() {
    std::u32string characters = Unicode::ToCodePoints(text_);
    // `setText` leaves the caret alone, so it may lie beyond a text that has become shorter.
    caretIndex_ = std::min(caretIndex_, characters.size());
    caretRestSeconds_ = 0;
    // The caret steps back first: at index 2 in "abc" it moves to 1 and "b" goes.
    if (Input::WasTyped(Key::Backspace) && caretIndex_ > 0)
        characters.erase(--caretIndex_, 1);
    // At the end of the text this erases nothing.
    if (Input::WasTyped(Key::Delete))
        characters.erase(caretIndex_, 1);
    if (Input::WasTyped(Key::LeftArrow) && caretIndex_ > 0)
        --caretIndex_;
    if (Input::WasTyped(Key::RightArrow) && caretIndex_ < characters.size())
        ++caretIndex_;
    if (Input::WasTyped(Key::Home))
        caretIndex_ = 0;
    if (Input::WasTyped(Key::End))
        caretIndex_ = characters.size();
    if (Input::WasTyped(Key::Return))
        Insert(characters, "\n");
    if (Input::WasTyped(Key::V) && Input::IsHeld(Key::Control))
        Insert(characters, Platform::current().shell().clipboardText().value_or(""));
    Insert(characters, Input::typedText());
    setText(Unicode::ToUtf8(characters));
}

void InputField::Insert(std::u32string& characters, std::string_view typed) {
    std::u32string added = Unicode::ToCodePoints(typed);
    // Drops control characters, such as tabs in pasted text; line breaks stay in multi-line
    // fields.
    std::erase_if(added,
                  [&](char32_t character) { return character < ' ' && !(multiLine && character == '\n'); });
    // Cuts the addition to the room left: with a limit of 10 and 8 characters present, 5 pasted
    // ones become 2. A text already over the limit, as `setText` allows, takes none.
    added.resize(std::clamp(characterLimit - std::ssize(characters), std::ptrdiff_t{0}, std::ssize(added)));
    characters.insert(caretIndex_, added);
    caretIndex_ += added.size();
}

void InputField::Show() {
    if (label)
        label->setText(text_);
    if (placeholder)
        placeholder->SetActive(text_.empty());
    if (focusMark)
        focusMark->SetActive(isFocused());
    ShowCaret();
}

void InputField::ShowCaret() {
    if (!label)
        return;
    Vector2 shift;
    if (isFocused()) {
        const Rect box = label->box();
        const Vector2 position = label->layout().CaretPosition(box, caretIndex_);
        const Vector2 half(0, std::min(label->size * TextLayout::lineHeight, box.height) / 2);
        // Changes the last shift as little as possible. In a box from 0 to 200 with the caret at
        // 230, a shift of 0 becomes -30. Half a line is kept free above and below, capped at half
        // the box so that the limits cannot cross.
        shift = glm::min(glm::max(labelShift_, box.min() + half - position), box.max() - half - position);
        if (caret)
            caret->setLocalPosition({position, 0});
    }
    const Ref<RectTransform> rect = label->rectTransform();
    // Applies only the difference from the last shift, so the label's own position survives and
    // returns when the focus goes.
    rect->setAnchoredPosition(rect->anchoredPosition() + (shift - std::exchange(labelShift_, shift)));
    // Visible for the first half of each blink period. Keys reset the timer, so the caret stays
    // visible while typing.
    if (caret)
        caret->gameObject()->SetActive(isFocused() &&
                                       std::fmod(caretRestSeconds_, blinkSeconds) < blinkSeconds / 2);
}

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Base<Control>()
        .Field("text", &InputField::text_)
        .Field("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("caret", &InputField::caret)
        .Field("focusMark", &InputField::focusMark)
        .Field("multiLine", &InputField::multiLine)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("onValueChanged", &InputField::changeBindings_)
        .Field("onEndEdit", &InputField::endBindings_);
}

} // namespace Engine
