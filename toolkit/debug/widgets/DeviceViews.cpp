/*
 * Three independent components that report on the device or change its display. The first copies
 * the model into a field each frame, the second writes a pixel size when it is activated, and the
 * third offers the display modes in a dropdown. The dropdown keeps the list its options were made
 * from, because a choice arrives as an index into it.
 */
#include "toolkit/debug/widgets/DeviceViews.h"

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "toolkit/foundation/sequences/Converting.h"

namespace OrvantaTools::DebugTools {

void DebugShowDeviceModel::Describe(TypeBuilder<DebugShowDeviceModel>& type) {
    type.Field("deviceModel", &DebugShowDeviceModel::deviceModel);
}

void DebugShowDeviceModel::OnFrame() {
    deviceModel = Platform::current().device().facts.model;
}

void DebugShowResolution::Describe(TypeBuilder<DebugShowResolution>& type) {
    type.Field("text", &DebugShowResolution::text).Field("canvas", &DebugShowResolution::canvas);
}

void DebugShowResolution::OnActivated() {
    const Vector2 size = canvas ? canvas->pixelRect().size() : Vector2(Screen::size());
    text->setText(fmt::format("{}x{}", size.x, size.y));
}

// A mode of 1920 by 1080 at 60 gives "1920x1080 60Hz".
std::string ResolutionsDropdown::GetResolutionString(DisplayMode resolution) {
    return fmt::format("{}x{} {}Hz", resolution.width, resolution.height, resolution.refreshRate);
}

void ResolutionsDropdown::OnChanged(int resolutionInd) {
    Screen::SetResolution(Utils::At(resolutions, resolutionInd), true);
}

void ResolutionsDropdown::Describe(TypeBuilder<ResolutionsDropdown>& type) {
    type.Field("dropdown", &ResolutionsDropdown::dropdown);
}

void ResolutionsDropdown::OnCreated() {
    // Options are made in the order of this list, so it must not be reordered or refilled without
    // setting them again.
    resolutions = Screen::resolutions();
    dropdown->setOptions(Utils::ConvertAll(resolutions, GetResolutionString));
    dropdown->onValueChanged.Subscribe(this, &ResolutionsDropdown::OnChanged);
}

} // namespace OrvantaTools::DebugTools
