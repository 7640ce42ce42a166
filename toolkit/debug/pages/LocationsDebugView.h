#pragma once

#include "engine/ui/controls/Button.h"
#include "toolkit/ECSGame/locations/LocationsController.h"
#include "toolkit/debug/panel/ModuleDebugPanel.h"

#include <string>
#include <vector>

namespace OrvantaTools::DebugTools {

/// A button for each location that there is when the page is created. It jumps there.
class LocationsDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> buttonTemplate; ///< A child of the page, which serves as the first button.

    static Ref<ECSGame::Locations::LocationsController> controller();

    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "ECS_LOCATIONS"; }

    /// Disables the current location's button, and no other.
    void UpdateView();

    static void Describe(TypeBuilder<LocationsDebugView>& type);

protected:
    void OnPageCreated() override;
    void OnPageActivated() override;

private:
    void InitButton(int locationInd, Ref<Button> button);

    std::vector<Ref<Button>> buttons;
};

} // namespace OrvantaTools::DebugTools
