#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// Android's vibrator service. Lengths are milliseconds and amplitudes 1 to 255.
class Vibrator {
public:
    /// With an amplitude this is an effect, which needs API level 26; without one, the legacy call.
    struct OneShot {
        std::int64_t milliseconds = 0;
        std::optional<int> amplitude;
        bool operator==(const OneShot&) const = default;
    };
    /// The legacy call for alternating pauses and pulses; `repeat` is the index to go on from, or -1.
    struct Pattern {
        std::vector<std::int64_t> timings;
        int repeat = -1;
        bool operator==(const Pattern&) const = default;
    };
    /// The effect that replaces `Pattern` from API level 26 on; the amplitudes may be left out.
    struct Wave {
        std::vector<std::int64_t> timings;
        std::vector<int> amplitudes;
        int repeat = -1;
        bool operator==(const Wave&) const = default;
    };
    /// One of the system's own effects, from API level 29 on.
    struct Predefined {
        int effectId = 0;
        bool operator==(const Predefined&) const = default;
    };
    using Vibration = std::variant<OneShot, Pattern, Wave, Predefined>;

    virtual ~Vibrator() = default;

    virtual bool hasVibrator() const = 0;
    virtual bool hasAmplitudeControl() const = 0;
    virtual void Vibrate(const Vibration& vibration) = 0;
    virtual void Cancel() = 0;
};

enum class ImpactStyle { Light, Medium, Heavy };

/// The haptic services of the two phone systems.
class Haptics {
public:
    virtual ~Haptics() = default;

    /// A static integer of an Android class, such as "SDK_INT" of "android.os.Build$VERSION".
    /// Throws `KeyNotFoundError` where the system has none of that name.
    virtual int GetAndroidConstant(std::string_view className, std::string_view name) const = 0;
    /// The "vibrator" service of the app's current activity; null without an activity.
    virtual Vibrator* vibrator() = 0;

    /// iOS's impact feedback.
    virtual bool supportsImpact() const = 0;
    virtual void Impact(ImpactStyle style) = 0;
};

} // namespace Engine
