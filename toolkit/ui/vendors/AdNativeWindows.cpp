/*
 * Registers the parts of the look-alike advertisement windows with the type builder. The
 * interstitial window adds no fields and has no Describe of its own, so it inherits the one of
 * VideoAdNativeWindow.
 */
#include "toolkit/ui/vendors/AdNativeWindows.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

namespace OrvantaTools {

void VideoAdNativeWindow::Describe(TypeBuilder<VideoAdNativeWindow>& type) {
    type.Base<NativeWindow>()
        .Field("closeParent", &VideoAdNativeWindow::closeParent)
        .Field("videoFinished", &VideoAdNativeWindow::videoFinished)
        .Field("videoInProgress", &VideoAdNativeWindow::videoInProgress)
        .Field("videoRemaining", &VideoAdNativeWindow::videoRemaining)
        .Field("debugCompleteInstantly", &VideoAdNativeWindow::debugCompleteInstantly);
}

void RewardedNativeWindow::Describe(TypeBuilder<RewardedNativeWindow>& type) {
    // Naming VideoAdNativeWindow as the base leaves just the added button to list here.
    type.Base<VideoAdNativeWindow>().Field("debugFailInstantly", &RewardedNativeWindow::debugFailInstantly);
}

} // namespace OrvantaTools
