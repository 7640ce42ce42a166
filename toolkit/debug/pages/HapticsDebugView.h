/*
 * Declares the haptics page, whose controls are filled in from outside and bound when the page is
 * created.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "toolkit/debug/panel/ModuleDebugPanel.h"

#include <string>

namespace OrvantaTools::DebugTools {

/// Switches the haptics and plays each kind of pulse.
class HapticsDebugView : public ECSModuleDebugPanel {
public:
    // `available` just reports the state, while `on` and `logs` change settings.
    Ref<Toggle> available, on, logs;
    Ref<Button> playDefault, playLight, playMedium, playHeavy;

    std::string tab() const override { return "common"; }
    std::string module() const override { return "HAPTIC"; }

    static void Describe(TypeBuilder<HapticsDebugView>& type);

protected:
    void OnPageCreated() override;
};

} // namespace OrvantaTools::DebugTools
