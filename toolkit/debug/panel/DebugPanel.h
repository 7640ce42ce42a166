#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "toolkit/debug/panel/DebugPanelSettings.h"
#include "toolkit/debug/panel/DebugPanelTabView.h"
#include "toolkit/debug/panel/PasswordView.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"
#include "toolkit/ui/widgets/TabView.h"

#include <vector>

namespace OrvantaTools::DebugTools {

/// The overlay of debug pages. A few quick taps in the screen's top-left corner open or close it; outside
/// develop builds it asks for the access code first. Game time stands still while it is open. Its own object
/// stays active.
class DebugPanel : public ComponentHasInstance<DebugPanel> {
public:
    static constexpr float SmallTime = 0.1f;

    Ref<GameObject> debugMenuParent; ///< Everything that it shows.
    Ref<PasswordView> passwordView;
    Ref<Button> closeButton; ///< May be absent.
    Ref<UI::TabView> tabView;
    Ref<Button> tabButtonTemplate;
    Ref<DebugPanelTabView> tabTemplate;
    Ref<Transform> tabsParent;

    static Ref<DebugPanelSettings> settings() { return DebugPanelSettings::instance(); }
    static int presses() { return settings()->openPanelPresses; }
    static float pressesDuration() { return settings()->openPanelPressDuration; }
    static bool startsShown() { return settings()->startsShown; }

    bool shown() const { return debugMenuParent->activeSelf(); }
    void setShown(bool shown);
    /// Also true for `SmallTime` real seconds after closing.
    bool shownRecently() const;
    void OnOpenPressed() { setShown(true); }
    void OnClosePressed() { setShown(false); }

    /// Pauses game time, unless it is paused already or is easing into or out of a pause.
    void Pause();
    /// Lifts the pause only when `Pause` set it.
    void UnPause();
    /// A wrong code closes the panel; the right one is not asked for again in this run.
    void OnPasswordEntered(bool passwordCorrect);

    static void Describe(TypeBuilder<DebugPanel>& type);

protected:
    void OnCreated() override;
    void OnFrame() override { UpdateOpening(); }
    void OnAppQuit() override;

private:
    void InitTabs();
    void UpdateOpening();

    std::vector<double> pressTimes; ///< Real times, the oldest first.
    bool passwordPassed = false;
    bool pausedWhenOpened = false;
    double lastClosingTime = 0;
    std::vector<Ref<DebugPanelTabView>> shownTabs;
    bool opened_ = false; ///< What `setShown` was told last, whatever state the content was authored in.
};

} // namespace OrvantaTools::DebugTools
