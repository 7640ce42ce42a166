#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "toolkit/debug/panel/DebugPanelItemView.h"
#include "toolkit/debug/panel/ModuleDebugPanel.h"

#include <string>

namespace OrvantaTools::DebugTools {

/// Sets the simulated internet delay, in seconds, for the rest of the run.
class InternetDebugView : public DebugPanelItemView {
public:
    Ref<InputField> input;

    Place whereToShow() const override { return {"common", "internet"}; }

    /// Stores the input's number. Any other text changes nothing.
    void OnChanged();

    static void Describe(TypeBuilder<InternetDebugView>& type);

protected:
    void OnPageCreated() override;
    void OnPageActivated() override;
};

/// Switches the markers of the scene's `TouchesView`, if it has one.
class TouchesDebugView : public OVTModuleDebugPanel {
public:
    Ref<Toggle> debugCursorToggle;

    std::string tab() const override { return "common"; }
    std::string module() const override { return "TOUCHES"; }

    static void Describe(TypeBuilder<TouchesDebugView>& type);

protected:
    void OnPageCreated() override;
};

/// Opens the share sheet with a typed text and title.
class ShareDebugView : public OVTModuleDebugPanel {
public:
    Ref<InputField> sharedTextInput;
    Ref<InputField> sharedTitleInput;
    Ref<Button> shareButton;

    std::string tab() const override { return "common"; }
    std::string module() const override { return "SHARE"; }

    static void Describe(TypeBuilder<ShareDebugView>& type);

protected:
    void OnPageCreated() override;
};

/// Hides every shown window.
class WindowsDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> closeWindows;

    std::string tab() const override { return "common"; }
    std::string module() const override { return "WINDOWS"; }

    void OnCloseAllPressed();

    static void Describe(TypeBuilder<WindowsDebugView>& type);

protected:
    void OnPageCreated() override;
};

} // namespace OrvantaTools::DebugTools
