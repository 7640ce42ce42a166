#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Control.h"

namespace Engine {

/// A check box or a switch. Content binds calls to it under "onValueChanged".
class Toggle : public Control, public IPointerClickHandler {
public:
    /// Fades in while it is on. May be absent.
    Ref<CanvasGroup> onMark;
    /// Slides from the left edge of its parent to the right one. May be absent.
    Ref<RectTransform> knob;
    /// Raised for every change, by the player or by `setIsOn`.
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(TypeBuilder<Toggle>& type);

protected:
    void OnActivated() override;
    void Animate(float seconds) override;

private:
    void OnLateFrame() override { Show(); }
    void OnStarted() override { Show(); }
    void Show();

    bool isOn_ = false;
    std::vector<Binding> bindings_;
    float shownState_ = 0; ///< From 0 for off to 1 for on.
    int activationFrame_ = 0;
};

} // namespace Engine
