/*
 * Steps the configured camera index, shows it and applies it to the scene, and ties a toggle to
 * the parameter of the tester's buttons. The two tint helpers share one colour rule, green for
 * selected and white for the rest.
 */
#include "game/debug/MarloxDebugPanelTab.h"

#include "engine/ui/graphics/Image.h"
#include "game/look/CameraSwitch.h"
#include "game/look/MarloxGeneralConfig.h"
#include "game/windows/CoreDebugButtons.h"
#include "toolkit/foundation/math/NumberMath.h"

namespace Marlox {
namespace {

Color SelectedColor(bool selected) {
    return selected ? Color::green : Color::white;
}

} // namespace

void MarloxDebugPanelTab::ChangeCameraIndex(int direction) {
    constexpr int cameraCount = 5;
    // The configuration editor can have set any integer.
    int& index = MarloxGeneralConfig::instance()->CameraIndex;
    // The remainder lies between -4 and 4, so adding a step of one and then five never gives a
    // negative number. For example, -7 with direction 3 gives -2 + 1 + 5 = 4. The result is
    // written straight into the configuration through the reference.
    index = (index % cameraCount + Utils::Sign(direction) + cameraCount) % cameraCount;
    cameraIndex->setText(std::to_string(index));
    // Without a camera switch in the scene the index is still stored and shown.
    if (CameraSwitch::instance())
        CameraSwitch::instance()->ActivateCamera(index);
}

void MarloxDebugPanelTab::OnDebugButtonsValueChanged(bool shown) {
    UI::CoreDebugButtons::SetParam(shown);
}

void MarloxDebugPanelTab::SetButtonSelected(Ref<Button> button, bool selected) {
    button->targetGraphic->setColor(SelectedColor(selected));
}

void MarloxDebugPanelTab::SetButtonColor(Ref<Button> button, bool active) {
    button->GetComponent<Image>()->setColor(SelectedColor(active));
}

void MarloxDebugPanelTab::Describe(TypeBuilder<MarloxDebugPanelTab>& type) {
    type.Base<DebugPanelItemView>()
        .Field("cameraIndex", &MarloxDebugPanelTab::cameraIndex)
        .Field("_debugButtonsToggle", &MarloxDebugPanelTab::_debugButtonsToggle)
        .Method("ChangeCameraIndex", &MarloxDebugPanelTab::ChangeCameraIndex);
}

void MarloxDebugPanelTab::OnPageCreated() {
    _debugButtonsToggle->onValueChanged.Subscribe(this, &MarloxDebugPanelTab::OnDebugButtonsValueChanged);
    // The toggle takes its first state from the stored parameter, so the page opens showing the
    // current setting.
    _debugButtonsToggle->setIsOn(UI::CoreDebugButtons::GetParam());
}

} // namespace Marlox
