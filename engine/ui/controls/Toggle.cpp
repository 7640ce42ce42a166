/*
 * Keeps the logical state apart from the shown one, which follows it over time. `Animate` advances
 * the shown state, and `Show` applies it, eased, to mark and knob late in the frame.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {
constexpr float switchSeconds = 0.14f;
} // namespace

void Toggle::setIsOn(bool on) {
    // The new state is stored before the handlers run; an unchanged one raises nothing.
    if (std::exchange(isOn_, on) != on)
        Notify(bindings_, onValueChanged, on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (isUsable())
        setIsOn(!isOn_);
}

void Toggle::OnActivated() {
    activationFrame_ = Time::frameCount();
    Show();
}

void Toggle::Animate(float seconds) {
    // A full switch takes 0.14 s. One reversed midway turns back from where it is.
    shownState_ = Clamp01(shownState_ + (isOn_ ? seconds : -seconds) / switchSeconds);
}

void Toggle::Show() {
    // A toggle that is set as it appears does not slide there.
    if (activationFrame_ == Time::frameCount())
        shownState_ = isOn_ ? 1 : 0;
    const float eased = glm::smoothstep(0.f, 1.f, shownState_);
    if (onMark)
        onMark->setAlpha(eased);
    if (knob) {
        knob->setAnchorMin({eased, knob->anchorMin().y});
        knob->setAnchorMax({eased, knob->anchorMax().y});
    }
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Control>()
        .Field("isOn", &Toggle::isOn_)
        .Field("onMark", &Toggle::onMark)
        .Field("knob", &Toggle::knob)
        .Field("onValueChanged", &Toggle::bindings_);
}

} // namespace Engine
