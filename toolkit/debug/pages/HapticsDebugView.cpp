/*
 * Sets up the page that tests haptics: a readout of whether they are available, switches for
 * haptics and their logging, and a button for each pulse. The switches work through getter and
 * setter pairs, so the page keeps no copy of the settings.
 */
#include "toolkit/debug/pages/HapticsDebugView.h"

#include "toolkit/ui/haptics/Haptic.h"
#include "toolkit/ui/haptics/HapticSettings.h"

namespace OrvantaTools::DebugTools {

void HapticsDebugView::Describe(TypeBuilder<HapticsDebugView>& type) {
    type.Base<ECSModuleDebugPanel>()
        .Field("available", &HapticsDebugView::available)
        .Field("on", &HapticsDebugView::on)
        .Field("logs", &HapticsDebugView::logs)
        .Field("playDefault", &HapticsDebugView::playDefault)
        .Field("playLight", &HapticsDebugView::playLight)
        .Field("playMedium", &HapticsDebugView::playMedium)
        .Field("playHeavy", &HapticsDebugView::playHeavy);
}

void HapticsDebugView::OnPageCreated() {
    // This toggle is a readout, so it takes no input.
    available->setInteractable(false);
    available->setIsOn(Haptic::available());
    // Without haptics on the device there is nothing to switch, so the control is locked.
    on->setInteractable(Haptic::available());

    AddToggle(on, Haptic::on, Haptic::setOn);
    // The settings object is looked up inside each function, at the time of use, and not captured
    // when the page is created.
    AddToggle(
        logs, [] { return HapticSettings::instance()->log; },
        [](bool log) { HapticSettings::instance()->log = log; });

    playDefault->onClick.Subscribe([] { Haptic::Vibrate(); });
    playLight->onClick.Subscribe([] { Haptic::Vibrate(HapticType::Light); });
    playMedium->onClick.Subscribe([] { Haptic::Vibrate(HapticType::Medium); });
    playHeavy->onClick.Subscribe([] { Haptic::Vibrate(HapticType::Heavy); });
}

} // namespace OrvantaTools::DebugTools
