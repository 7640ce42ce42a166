/*
 * Lets a test look back at the sounds, vibrations, notifications and mail that were asked for.
 * Requests are kept in public containers, and replies depend on settings such as `apiLevel`,
 * `refusing` and `accepting`. No sound runs by itself: whether one is playing follows from its end
 * time and the clock.
 */
#include "engine/platform/scripted/Recorders.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <limits>

namespace Engine {
namespace {

// Gives `Vibrate` the lowest level it accepts: at `apiLevel` 28 a wave (26) is recorded, while a
// predefined effect (29) is refused.
int ApiLevelOf(const Vibrator::Vibration& vibration) {
    if (std::holds_alternative<Vibrator::Predefined>(vibration))
        return 29;
    const auto* oneShot = std::get_if<Vibrator::OneShot>(&vibration);
    return (oneShot && oneShot->amplitude) || std::holds_alternative<Vibrator::Wave>(vibration) ? 26 : 1;
}

} // namespace

AudioOutput::Voice RecordedAudio::Play(const Playback& playback) {
    // A 3 second sound begun 1 second in, at clock time 10, ends at 12. A loop ends at infinity,
    // so it plays until `Stop`.
    const double length = playback.loop ? std::numeric_limits<double>::infinity()
                                        : playback.sound->seconds() - playback.startSeconds;
    played.push_back({playback, clock_.monotonicSeconds() + length});
    // The size after the push is the voice, so the first is 1 and 0 never names one.
    return played.size();
}

bool RecordedAudio::IsPlaying(Voice voice) const {
    return voice > 0 && voice <= played.size() && clock_.monotonicSeconds() < played[voice - 1].endsAt;
}

void RecordedAudio::SetVolume(Voice voice, float volume) {
    if (IsPlaying(voice))
        played[voice - 1].volume = volume;
}

void RecordedAudio::Stop(Voice voice) {
    // Without this test, stopping a sound that has run out would move its end to a later time.
    if (IsPlaying(voice))
        played[voice - 1].endsAt = clock_.monotonicSeconds();
}

std::vector<std::string> RecordedAudio::names() const {
    std::vector<std::string> names;
    for (const Entry& entry : played)
        names.push_back(entry.sound->name);
    return names;
}

int RecordedHaptics::GetAndroidConstant(std::string_view className, std::string_view name) const {
    struct Constant {
        std::string_view name;
        int value;
        int sinceApiLevel;
    };
    constexpr Constant effectConstants[] = {
        {"DEFAULT_AMPLITUDE", -1, 26}, {"EFFECT_CLICK", 0, 29},       {"EFFECT_DOUBLE_CLICK", 1, 29},
        {"EFFECT_TICK", 2, 29},        {"EFFECT_HEAVY_CLICK", 5, 29},
    };
    if (className == "android.os.Build$VERSION" && name == "SDK_INT")
        return apiLevel;
    // At level 28 `EFFECT_CLICK` counts as missing, since it needs 29, but `DEFAULT_AMPLITUDE`
    // gives -1.
    if (className == "android.os.VibrationEffect")
        for (const Constant& constant : effectConstants)
            if (constant.name == name && apiLevel >= constant.sinceApiLevel)
                return constant.value;
    throw KeyNotFoundError(fmt::format("API level {} has no {}.{}", apiLevel, className, name));
}

void RecordedHaptics::Vibrate(const Vibration& vibration) {
    if (apiLevel < ApiLevelOf(vibration))
        throw InvalidOperationError(fmt::format("API level {} has no such vibration", apiLevel));
    vibrations.push_back(vibration);
}

std::optional<int> RecordedNotifications::Schedule(const LocalNotification& notification) {
    if (refusing)
        return std::nullopt;
    pending[++scheduledCount] = notification;
    return scheduledCount;
}

std::future<bool> RecordedMail::Send(OutgoingMail mail) {
    // A copy is kept, because `mail` may be moved into the relay next.
    sent.push_back(mail);
    if (relay)
        return relay->Send(std::move(mail));
    // Without a relay the future is ready when it is returned, so waiting for it does not block.
    std::promise<bool> result;
    result.set_value(accepting);
    return result.get_future();
}

ScriptedDevice::ScriptedDevice() {
    facts.model = "Scripted phone";
    facts.processorCount = 4;
    facts.systemMemoryMB = 4096;
}

} // namespace Engine
