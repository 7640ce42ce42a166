/*
 * Switches the build mode with three buttons and marks the mode in force. A press stores the mode
 * in the shared settings and then refreshes the marks; activating the page refreshes them as well,
 * which picks up a change made elsewhere.
 */
#include "toolkit/debug/pages/BuildModesDebugView.h"

namespace OrvantaTools::DebugTools {

void BuildModesDebugView::SetMode(BuildModeType mode) {
    // The mode must be stored before `UpdateView`, which takes no argument and asks `BuildMode`
    // for the current state.
    BuildModeSettings::instance()->_mode = mode;
    UpdateView();
}

void BuildModesDebugView::UpdateView() {
    developParent->SetActive(BuildMode::develop());
    testParent->SetActive(BuildMode::test());
    releaseParent->SetActive(BuildMode::release());
}

void BuildModesDebugView::Describe(TypeBuilder<BuildModesDebugView>& type) {
    type.Base<OVTModuleDebugPanel>()
        .Field("developButton", &BuildModesDebugView::developButton)
        .Field("testButton", &BuildModesDebugView::testButton)
        .Field("releaseButton", &BuildModesDebugView::releaseButton)
        .Field("developParent", &BuildModesDebugView::developParent)
        .Field("testParent", &BuildModesDebugView::testParent)
        .Field("releaseParent", &BuildModesDebugView::releaseParent);
}

void BuildModesDebugView::OnPageCreated() {
    // The buttons are bound once at creation, not at activation, so reopening the page does not
    // add a second handler.
    developButton->onClick.Subscribe(this, [this] { SetMode(BuildModeType::Develop); });
    testButton->onClick.Subscribe(this, [this] { SetMode(BuildModeType::Test); });
    releaseButton->onClick.Subscribe(this, [this] { SetMode(BuildModeType::Release); });
}

} // namespace OrvantaTools::DebugTools
