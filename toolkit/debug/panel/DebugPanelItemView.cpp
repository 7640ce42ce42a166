/*
 * Keeps the controls bound to a page in step with the values behind them. Binding subscribes the
 * setter and stores the getter; activation then runs the stored getters to fill the controls.
 * Values are not polled, so a change made elsewhere shows at the next activation or explicit
 * update.
 */
#include "toolkit/debug/panel/DebugPanelItemView.h"

namespace OrvantaTools::DebugTools {

// An override has to call this one, or the bound controls keep their old contents.
void DebugPanelItemView::OnPageActivated() {
    UpdateTogglesView();
    UpdateInputsView();
}

void DebugPanelItemView::AddToggle(Ref<Toggle> toggle, std::function<bool()> get,
                                   std::function<void(bool)> set) {
    toggle->onValueChanged.Subscribe(this, std::move(set));
    // Binding does not set the control; its first value comes with the next update.
    toggles.push_back({toggle, std::move(get)});
}

void DebugPanelItemView::AddInput(Ref<InputField> input, std::function<std::string()> get,
                                  std::function<void(const std::string&)> set) {
    input->onValueChanged.Subscribe(this, std::move(set));
    inputs.push_back({input, std::move(get)});
}

void DebugPanelItemView::UpdateTogglesView() {
    for (const auto& [toggle, get] : toggles)
        toggle->setIsOn(get());
}

void DebugPanelItemView::UpdateInputsView() {
    for (const auto& [input, get] : inputs)
        input->setText(get());
}

} // namespace OrvantaTools::DebugTools
