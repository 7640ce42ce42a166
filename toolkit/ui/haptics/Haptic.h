#pragma once

#include "engine/platform/Haptics.h"
#include "engine/reflect/TypeBuilder.h"
#include "toolkit/foundation/Toolkit.h"

#include <cstdint>
#include <string_view>

namespace OrvantaTools {

enum class HapticType { Light, Medium, Heavy };
void Describe(TypeBuilder<HapticType>& type);

namespace HapticTypeUtils {
ImpactStyle ToIOSType(HapticType type);
}

/// Short pulses of three strengths: a vibration on Android, an impact on iOS, nothing elsewhere.
namespace Haptic {

inline constexpr std::string_view PrefsKey = "VibroOn";

/// Whether the device can pulse; in the editor, `HapticSettings::availableInEditor`.
bool available();
/// Whether the device can pulse and the user has not switched that off.
bool on();
/// Stores the user's choice, whether or not the device can pulse.
void setOn(bool on);

/// Pulses while `on`; without a type, with `HapticSettings::defaultType`.
void Vibrate();
void Vibrate(HapticType type);

/// The length of that pulse on Android.
std::int64_t GetAndroidMS(HapticType type);
/// No model needs a pulse of its own.
constexpr bool SpecialCaseForOldIPhone(HapticType) {
    return false;
}

} // namespace Haptic
} // namespace OrvantaTools
