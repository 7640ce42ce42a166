/*
 * Drives the Android vibrator, choosing the request form that the device's API level supports. The
 * `Vibrate` overloads and `VibratePredefined` go through `Prepare`, which initializes on demand,
 * while `Cancel`, `TestClicked` and the getters only read the shared state. Until `Initialize` has
 * succeeded, that state has no vibrator and an API level of 1.
 */
#include "toolkit/ui/haptics/AndroidVibration.h"

#include "engine/core/Errors.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Platform.h"
#include "toolkit/foundation/text/StringUtils.h"

#include <algorithm>

namespace OrvantaTools::Internal::AndroidVibration {
namespace {

constexpr int maxAmplitude = 255;
constexpr int effectsApiLevel = 26;
constexpr int predefinedApiLevel = 29;

struct State {
    Vibrator* vibrator = nullptr;
    std::optional<std::string_view> vibrationEffectClass;
    int defaultAmplitude = maxAmplitude;
    int ApiLevel = 1;
    bool isInitialized = false;
    PredefinedEffect effects;
};

PerRun<State> state;

// The range starts at 1, so 0 becomes 1 and 300 becomes 255.
int ClampAmplitude(int amplitude) {
    return std::clamp(amplitude, 1, maxAmplitude);
}

/// Whether the device can vibrate at that level; when it can, it is ready to.
bool Prepare(bool cancel, int neededApiLevel = 1) {
    // The checks come before `Cancel`, so a request that the device cannot serve leaves a running
    // vibration alone.
    Initialize();
    if (!HasVibrator() || state->ApiLevel < neededApiLevel)
        return false;
    if (cancel)
        Cancel();
    return true;
}

// Zero asks for the device's default and a negative value for full strength; without amplitude
// control the result is 255 whatever was asked.
int ChooseAmplitude(int amplitude) {
    if (!HasAmplitudeControl() || amplitude < 0)
        return maxAmplitude;
    return amplitude == 0 ? state->defaultAmplitude : ClampAmplitude(amplitude);
}

} // namespace

// Does its work once. On other systems it returns without setting the flag, so `HasVibrator` stays
// false there.
void Initialize() {
    if (state->isInitialized || Platform::current().device().facts.system != OperatingSystem::Android)
        return;
    Haptics& android = Platform::current().haptics();
    const auto effectConstant = [&](std::string_view name) {
        return android.GetAndroidConstant(*state->vibrationEffectClass, name);
    };
    state->ApiLevel = android.GetAndroidConstant("android.os.Build$VERSION", "SDK_INT");
    state->vibrator = android.vibrator();
    if (state->ApiLevel >= effectsApiLevel) {
        // Must be set before the first `effectConstant` call, which dereferences it. Level 29
        // implies level 26, so the predefined effects below can count on it too.
        state->vibrationEffectClass = "android.os.VibrationEffect";
        state->defaultAmplitude = ClampAmplitude(effectConstant("DEFAULT_AMPLITUDE"));
    }
    if (state->ApiLevel >= predefinedApiLevel)
        state->effects = {effectConstant("EFFECT_CLICK"), effectConstant("EFFECT_DOUBLE_CLICK"),
                          effectConstant("EFFECT_HEAVY_CLICK"), effectConstant("EFFECT_TICK")};
    state->isInitialized = true;
}

void Vibrate(std::int64_t milliseconds, int amplitude, bool cancel) {
    if (!Prepare(cancel))
        return;
    if (state->ApiLevel < effectsApiLevel)
        state->vibrator->Vibrate(Vibrator::OneShot{milliseconds});
    else
        state->vibrator->Vibrate(Vibrator::OneShot{milliseconds, ChooseAmplitude(amplitude)});
}

void Vibrate(const std::vector<std::int64_t>& pattern, std::vector<int> amplitudes, int repeat, bool cancel) {
    if (!Prepare(cancel))
        return;
    // Amplitudes that do not match the pattern one to one are dropped as a whole, and the wave is
    // sent with an empty list.
    if (amplitudes.size() != pattern.size() || !HasAmplitudeControl())
        amplitudes.clear();
    std::ranges::transform(amplitudes, amplitudes.begin(), ClampAmplitude);
    if (state->ApiLevel < effectsApiLevel)
        state->vibrator->Vibrate(Vibrator::Pattern{pattern, repeat});
    else
        state->vibrator->Vibrate(Vibrator::Wave{pattern, std::move(amplitudes), repeat});
}

void VibratePredefined(int effectId, bool cancel) {
    if (Prepare(cancel, predefinedApiLevel))
        state->vibrator->Vibrate(Vibrator::Predefined{effectId});
}

// Does not initialize and passes the amplitude on unclamped. It throws until `Initialize` has run
// on a device of level 26 or higher.
void TestClicked(std::int64_t milliseconds, int amplitude) {
    if (!state->vibrator || !state->vibrationEffectClass)
        throw NullReferenceError("the device has no vibration effects");
    state->vibrator->Vibrate(Vibrator::OneShot{milliseconds, amplitude});
}

void Cancel() {
    if (HasVibrator())
        state->vibrator->Cancel();
}

bool HasVibrator() {
    return state->vibrator && state->vibrator->hasVibrator();
}

bool HasAmplitudeControl() {
    return HasVibrator() && state->ApiLevel >= effectsApiLevel && state->vibrator->hasAmplitudeControl();
}

int GetApiLevel() {
    return state->ApiLevel;
}

int GetDefaultAmplitude() {
    return state->defaultAmplitude;
}

const PredefinedEffect& predefinedEffect() {
    return state->effects;
}

// A part that is no integer, or is negative, becomes 0 rather than being left out, so later
// entries keep their positions: "100,x,-5" gives 100, 0, 0. An absent pattern gives an empty list.
std::vector<std::int64_t> ParsePattern(std::optional<std::string_view> pattern) {
    std::vector<std::int64_t> lengths;
    if (pattern)
        for (const std::string_view part : StringUtils::Split(*pattern, ','))
            lengths.push_back(std::max(StringUtils::ParseInt(part).value_or(0), 0));
    return lengths;
}

} // namespace OrvantaTools::Internal::AndroidVibration
