#pragma once

#include "engine/platform/Display.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>
#include <vector>

namespace OrvantaTools::DebugTools {

/// Keeps the device's model in a field, for an inspector to read.
class DebugShowDeviceModel : public Component {
public:
    std::string deviceModel;

    static void Describe(TypeBuilder<DebugShowDeviceModel>& type);

protected:
    void OnFrame() override;
};

/// Shows the size in pixels, as it is at each activation, of a canvas or else of the screen.
class DebugShowResolution : public Component {
public:
    Ref<Text> text;
    Ref<Canvas> canvas;

    static void Describe(TypeBuilder<DebugShowResolution>& type);

protected:
    void OnActivated() override;
};

/// Lists the resolutions that the display supports and applies the chosen one, full screen.
class ResolutionsDropdown : public Component {
public:
    Ref<Dropdown> dropdown;

    static std::string GetResolutionString(DisplayMode resolution);
    void OnChanged(int resolutionInd);

    static void Describe(TypeBuilder<ResolutionsDropdown>& type);

protected:
    void OnCreated() override;

private:
    std::vector<DisplayMode> resolutions;
};

} // namespace OrvantaTools::DebugTools
