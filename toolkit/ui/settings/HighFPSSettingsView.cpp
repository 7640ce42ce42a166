/*
 * Presents the screen's target frame rate as a switch and keeps no state of its own.
 */
#include "toolkit/ui/settings/HighFPSSettingsView.h"

#include "engine/platform/Screen.h"
#include "toolkit/foundation/settings/FrameRate.h"

namespace OrvantaTools::Audio {

bool HighFPSSettingsView::value() const {
    // Any rate but the high one reads as off.
    return Screen::targetFrameRate() == FrameRate::HighFPS;
}

void HighFPSSettingsView::setValue(bool value) {
    Screen::setTargetFrameRate(value ? FrameRate::HighFPS : FrameRate::LowFPS);
}

} // namespace OrvantaTools::Audio
