#pragma once

#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Text.h"

#include <string>

namespace Engine {

/// A text input. A tap gives it the focus and places the caret; it then has the keyboard to itself, until
/// Return, Escape or a press elsewhere ends the edit. Content binds calls to it under "onValueChanged" and
/// "onEndEdit".
class InputField : public Control, public IPointerClickHandler {
public:
    /// Shows the text. It fills its parent, in which it is moved to keep the caret in view.
    Ref<Text> label;
    /// Shown while the text is empty. May be absent, like the next two.
    Ref<GameObject> placeholder;
    /// A child of the label.
    Ref<RectTransform> caret;
    /// Shown while it has the focus.
    Ref<GameObject> focusMark;
    /// Whether Return starts a new line.
    bool multiLine = false;
    /// The player cannot make the text longer than this many characters.
    int characterLimit = 2000;
    /// Raised for every change, by the player or by `setText`.
    Event<const std::string&> onValueChanged;
    /// Raised when it loses the focus.
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string text);

    bool isFocused() const { return focused_ == this; }
    /// Takes the focus, with the caret behind the text.
    void Focus();
    void EndEdit();

    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(TypeBuilder<InputField>& type);

protected:
    void OnActivated() override { Show(); }
    void OnDeactivated() override;
    void Animate(float seconds) override;

private:
    void ReadKeys();
    void Insert(std::u32string& characters, std::string_view typed);
    void Show();
    void ShowCaret();

    static inline Ref<InputField> focused_;

    std::string text_;
    std::vector<Binding> changeBindings_;
    std::vector<Binding> endBindings_;
    std::size_t caretIndex_ = 0; ///< In characters.
    float caretRestSeconds_ = 0;
    Vector2 labelShift_;
};

} // namespace Engine
