#pragma once

#include "engine/ui/controls/Control.h"

namespace Engine {

/// A horizontal slider or, when it is not interactable, a progress bar. Content binds calls to it under
/// "onValueChanged".
class Slider : public Control, public IDragHandler {
public:
    /// Reaches from the left edge of its parent as far as the value, and is hidden at the minimum.
    Ref<RectTransform> fill;
    /// Travels across its parent. Either may be absent.
    Ref<RectTransform> handle;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Raised for every change, by the player or by `setValue`.
    Event<float> onValueChanged;

    float value() const { return value_; }
    /// Keeps it within the range.
    void setValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    static void Describe(TypeBuilder<Slider>& type);

protected:
    void OnActivated() override { Show(); }
    void Animate(float) override { Show(); }

private:
    void Show();

    float value_ = 0;
    std::vector<Binding> bindings_;
};

} // namespace Engine
