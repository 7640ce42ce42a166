/*
 * Builds a link of Android's `market` scheme from the running app's identifier and hands it to the
 * platform's shell.
 */
#include "toolkit/ui/rating/RateApp.h"

#include "engine/platform/Platform.h"

namespace OrvantaTools::RateApp {

void Open() {
    Platform& platform = Platform::current();
    platform.shell().OpenUrl("market://details?id=" + platform.device().app.identifier);
}

} // namespace OrvantaTools::RateApp
