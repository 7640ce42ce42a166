/*
 * Connects the controls of four small pages to the services behind them. Each page subscribes in
 * `OnPageCreated`, and the handlers read the controls or the service when they run, not when they
 * are bound. The internet page also rewrites its input on activation, while the touches page
 * leaves that to the toggle binding of its base class.
 */
#include "toolkit/debug/pages/ServiceDebugViews.h"

#include "toolkit/debug/widgets/NumberText.h"
#include "toolkit/foundation/settings/OVTSettings.h"
#include "toolkit/ui/input/TouchesView.h"
#include "toolkit/ui/share/ShareManager.h"
#include "toolkit/ui/windows/Windows.h"

#include <optional>

namespace OrvantaTools::DebugTools {

void InternetDebugView::OnChanged() {
    // The text is read from the input itself. "1.5" is stored as 1.5, while "abc" gives no number
    // and leaves the last delay in force.
    if (const std::optional<float> delay = NumberText::Parse<float>(input->text()))
        OVTSettings::instance()->simulatedInternetDelay = *delay;
}

void InternetDebugView::Describe(TypeBuilder<InternetDebugView>& type) {
    type.Base<DebugPanelItemView>().Field("input", &InternetDebugView::input);
}

void InternetDebugView::OnPageCreated() {
    input->onValueChanged.Subscribe(this, [this](const std::string&) { OnChanged(); });
}

void InternetDebugView::OnPageActivated() {
    // The input was subscribed directly and not through `AddInput`, so the base refresh does not
    // know it and the text has to be written here.
    DebugPanelItemView::OnPageActivated();
    input->setText(NumberText::Write(OVTSettings::instance()->simulatedInternetDelay));
}

void TouchesDebugView::Describe(TypeBuilder<TouchesDebugView>& type) {
    type.Base<OVTModuleDebugPanel>().Field("debugCursorToggle", &TouchesDebugView::debugCursorToggle);
}

void TouchesDebugView::OnPageCreated() {
    // The view is looked up once, when the page is created, and both functions keep that
    // reference. Without a view the toggle is left unbound.
    if (const Ref<TouchesView> view = TouchesView::instance())
        AddToggle(
            debugCursorToggle, [view] { return view->showTouches; },
            [view](bool show) { view->showTouches = show; });
}

void ShareDebugView::Describe(TypeBuilder<ShareDebugView>& type) {
    type.Base<OVTModuleDebugPanel>()
        .Field("sharedTextInput", &ShareDebugView::sharedTextInput)
        .Field("sharedTitleInput", &ShareDebugView::sharedTitleInput)
        .Field("shareButton", &ShareDebugView::shareButton);
}

void ShareDebugView::OnPageCreated() {
    shareButton->onClick.Subscribe(
        this, [this] { ShareManager::Share(sharedTextInput->text(), sharedTitleInput->text()); });
}

void WindowsDebugView::OnCloseAllPressed() {
    // Null stands for no window to spare, so none is left open.
    UI::Windows::CloseAllBut(nullptr);
}

void WindowsDebugView::Describe(TypeBuilder<WindowsDebugView>& type) {
    type.Base<ECSModuleDebugPanel>().Field("closeWindows", &WindowsDebugView::closeWindows);
}

void WindowsDebugView::OnPageCreated() {
    closeWindows->onClick.Subscribe(this, &WindowsDebugView::OnCloseAllPressed);
}

} // namespace OrvantaTools::DebugTools
