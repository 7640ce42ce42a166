#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"
#include "toolkit/ECSGame/GameRoot.h"

#include <vector>

namespace OrvantaTools::DebugTools {

/// Base of a view with two buttons, which stop and start a part of the game's logic. Only one is shown at a
/// time.
class LogicSwitchView : public Component {
public:
    Ref<Button> enableButton;
    Ref<Button> disableButton;

    /// Shows the button that would change that state.
    void ShowEnabled(bool running);

    static void Describe(TypeBuilder<LogicSwitchView>& type);

protected:
    virtual void Switch(bool on) = 0;

    void OnCreated() override;
};

/// Stops and starts the world root's own steps.
class DebugControllersPerformance : public LogicSwitchView {
public:
    static Ref<ECSGame::GameRoot> root() { return ECSGame::GameRoot::instance(); }

    /// Does nothing without a root.
    void SetControllersEnabled(bool on);

protected:
    void Switch(bool on) override { SetControllersEnabled(on); }
};

/// Disables every component but those of the engine, of the debug tools and inside the debug panel.
class DebugComponentsPerformance : public LogicSwitchView {
public:
    bool componentsEnabled() const { return disabled.empty(); }

    void DisableAllScripts();
    /// Enables all that were disabled, also those that had been off before.
    void EnableAllScripts();

protected:
    void Switch(bool on) override { on ? EnableAllScripts() : DisableAllScripts(); }

private:
    void UpdateButtonsView() { ShowEnabled(componentsEnabled()); }

    std::vector<Ref<Component>> disabled;
};

} // namespace OrvantaTools::DebugTools
