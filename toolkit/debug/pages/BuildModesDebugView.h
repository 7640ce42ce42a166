#pragma once

#include "engine/ui/controls/Button.h"
#include "toolkit/debug/panel/ModuleDebugPanel.h"
#include "toolkit/foundation/settings/BuildMode.h"

#include <string>

namespace OrvantaTools::DebugTools {

/// Shows the build mode and switches it for the rest of the run.
class BuildModesDebugView : public OVTModuleDebugPanel {
public:
    Ref<Button> developButton, testButton, releaseButton;
    Ref<GameObject> developParent, testParent, releaseParent; ///< The marks of the current mode.

    std::string tab() const override { return "common"; }
    std::string module() const override { return "BUILD_MODES"; }

    void SetMode(BuildModeType mode);
    void UpdateView();

    static void Describe(TypeBuilder<BuildModesDebugView>& type);

protected:
    void OnPageCreated() override;
    void OnPageActivated() override { UpdateView(); }
};

} // namespace OrvantaTools::DebugTools
