/*
 * Maps a pointer's place along a track to a value, and the value back to the anchors of fill and
 * handle. A press and a drag take the same path through `setValue`, which limits the value and
 * notifies only if it differs. `Show` also runs every frame, so changes to the public range reach
 * the display.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/Canvas.h"

namespace Engine {

void Slider::setValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before)
        Notify(bindings_, onValueChanged, value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = std::max(minValue, std::min(wholeNumbers ? RoundHalfToEven(value) : value, maxValue));
    Show();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // The value jumps to the pressed point without waiting for a drag.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!isUsable())
        return;
    const Ref<RectTransform> track = RectOf(handle ? handle->parent() : transform());
    // On a track 200 wide, 50 from its left edge gives 0.25, or 2.5 in a range of 0 to 10.
    // Pointers beyond the track end at a limit in `setValue`.
    const float along = ScreenToLocal(track, event.position).x - track->rect().x;
    setValue(Lerp(minValue, maxValue, along / track->rect().width));
}

void Slider::Show() {
    const float share = Clamp01((value_ - minValue) / (maxValue - minValue));
    if (fill) {
        fill->setAnchorMax({share, fill->anchorMax().y});
        fill->gameObject()->SetActive(share > 0);
    }
    if (handle) {
        handle->setAnchorMin({share, handle->anchorMin().y});
        handle->setAnchorMax({share, handle->anchorMax().y});
    }
}

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Control>()
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::bindings_);
}

} // namespace Engine
