#pragma once

#include "toolkit/foundation/Toolkit.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// Android's vibrator, on whichever API level the device has. On another system, without a vibrator or below
/// the level that a feature needs, a call does nothing. `cancel` first stops what is vibrating.
namespace OrvantaTools::Internal::AndroidVibration {

/// The ids of the system's own effects, known after `Initialize` from API level 29 on.
struct PredefinedEffect {
    int EFFECT_CLICK = 0;
    int EFFECT_DOUBLE_CLICK = 0;
    int EFFECT_HEAVY_CLICK = 0;
    int EFFECT_TICK = 0;
};

/// Finds the vibrator, once a run. Runs when the app loads and before every vibration.
void Initialize();

/// One pulse. An `amplitude` of 1 to 255 is used where the device can, 0 is the system's default, and any
/// other is the strongest.
void Vibrate(std::int64_t milliseconds, int amplitude = -1, bool cancel = false);
/// Alternating pauses and pulses in milliseconds, going on from index `repeat` unless that is -1. The
/// amplitudes count only when there is one for each length.
void Vibrate(const std::vector<std::int64_t>& pattern, std::vector<int> amplitudes = {}, int repeat = -1,
             bool cancel = false);
void VibratePredefined(int effectId, bool cancel = false);
/// One pulse with none of the checks; `NullReferenceError` without a vibrator or its effects.
void TestClicked(std::int64_t milliseconds, int amplitude);
void Cancel();

/// These do not initialise: before that, there is no vibrator and the level is 1.
bool HasVibrator();
bool HasAmplitudeControl();
int GetApiLevel();
int GetDefaultAmplitude();
const PredefinedEffect& predefinedEffect();

/// Lengths separated by commas. One that is negative, or not a 32-bit integer, gives 0.
std::vector<std::int64_t> ParsePattern(std::optional<std::string_view> pattern);

} // namespace OrvantaTools::Internal::AndroidVibration
