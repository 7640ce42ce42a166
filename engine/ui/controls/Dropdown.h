#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Text.h"

#include <string>
#include <vector>

namespace Engine {

/// Shows one of several texts, and on a tap a list to pick another from. Content binds calls to it under
/// "onValueChanged".
class Dropdown : public Control, public IPointerClickHandler {
public:
    Ref<Text> caption;
    /// An inactive child, hung below or above the control while the list is open.
    Ref<RectTransform> popup;
    /// Inside the popup; its content has a layout group.
    Ref<ScrollView> list;
    /// Copied for each option. It holds a `Text`; its target graphic is shown for the chosen option only.
    Ref<Button> itemTemplate;
    float maxListHeight = 320;
    /// Raised for every change, by the player or by `setValue`.
    Event<int> onValueChanged;

    const std::vector<std::string>& options() const { return options_; }
    /// Keeps the value where it can, and raises nothing.
    void setOptions(std::vector<std::string> options);
    /// The index of the chosen option; 0 when there are none.
    int value() const { return value_; }
    /// Keeps it within the options.
    void setValue(int index);
    void SetValueWithoutNotify(int index);

    bool isOpen() const { return popup && popup->gameObject()->activeSelf(); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(TypeBuilder<Dropdown>& type);

protected:
    void OnActivated() override { SetValueWithoutNotify(value_); }
    void OnDeactivated() override;

private:
    void AddItem(int index);
    void HangPopup(float height);

    std::vector<std::string> options_;
    int value_ = 0;
    std::vector<Binding> bindings_;
};

} // namespace Engine
