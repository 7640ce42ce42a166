/*
 * Turns a request for one of three strengths into a platform call. `Vibrate` first asks `on`,
 * which joins the device check of `available` with the stored preference; Android then gets a
 * length in milliseconds and iOS an impact style.
 */
#include "toolkit/ui/haptics/Haptic.h"

#include "engine/platform/Platform.h"
#include "toolkit/foundation/settings/PrefsUtils.h"
#include "toolkit/ui/haptics/AndroidVibration.h"
#include "toolkit/ui/haptics/HapticSettings.h"

namespace OrvantaTools {

void Describe(TypeBuilder<HapticType>& type) {
    type.Value("Light", HapticType::Light)
        .Value("Medium", HapticType::Medium)
        .Value("Heavy", HapticType::Heavy);
}

ImpactStyle HapticTypeUtils::ToIOSType(HapticType type) {
    if (type == HapticType::Light)
        return ImpactStyle::Light;
    return type == HapticType::Heavy ? ImpactStyle::Heavy : ImpactStyle::Medium;
}

bool Haptic::available() {
    const DeviceFacts& device = Platform::current().device().facts;
    // The editor is tested before the system, so there the setting decides whatever system the
    // device facts name.
    if (device.isEditor)
        return HapticSettings::instance()->availableInEditor;
    if (device.system == OperatingSystem::Android) {
        // The first scene's components may ask before the start-up hook has run.
        Internal::AndroidVibration::Initialize();
        return Internal::AndroidVibration::HasVibrator();
    }
    return device.system == OperatingSystem::IOS && Platform::current().haptics().supportsImpact();
}

bool Haptic::on() {
    // The `true` stands in while no choice is stored, so pulses are on until the user switches
    // them off.
    return available() && PrefsUtils::GetBool(PrefsKey, true);
}

void Haptic::setOn(bool on) {
    PrefsUtils::SetBool(PrefsKey, on);
}

void Haptic::Vibrate() {
    Vibrate(HapticSettings::instance()->defaultType);
}

void Haptic::Vibrate(HapticType type) {
    const DeviceFacts& device = Platform::current().device().facts;
    // `on` can be true in the editor through `availableInEditor`, so the editor needs a test of
    // its own before any platform call.
    if (!on() || device.isEditor)
        return;
    if (device.system == OperatingSystem::Android)
        Internal::AndroidVibration::Vibrate(GetAndroidMS(type));
    else
        Platform::current().haptics().Impact(HapticTypeUtils::ToIOSType(type));
}

std::int64_t Haptic::GetAndroidMS(HapticType type) {
    if (type == HapticType::Light)
        return 40;
    return type == HapticType::Heavy ? 60 : 50;
}

} // namespace OrvantaTools
