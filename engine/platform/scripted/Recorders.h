/*
 * Stands in for a device's sound, haptics, sharing, notifications, mail and analytics. A test sets
 * the answers beforehand and reads the records afterwards, both through public fields. Requests
 * are recorded in the order they arrive, but the channels and the clipboard hold just the latest
 * value, and a cancelled notification is taken out.
 */
#pragma once

#include "engine/platform/AudioOutput.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Services.h"

#include <map>
#include <utility>

// The scripted platform's services: each keeps what it was asked to do, and answers what its fields say.
namespace Engine {

// Entries stay in `played` after they end, because a voice is a position in that list; removing
// one would shift the voices behind it.
class RecordedAudio final : public AudioOutput {
public:
    struct Entry : Playback {
        // Infinity for a loop, until `Stop` sets it to the current time.
        double endsAt = 0; ///< On the monotonic clock.
    };

    explicit RecordedAudio(const Clock& clock) : clock_(clock) {}

    Voice Play(const Playback& playback) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;

    /// The names of the sounds in `played`.
    std::vector<std::string> names() const;

    std::vector<Entry> played; ///< Voice N is entry N - 1, with its latest volume.

private:
    // Held by reference, so the clock must outlive this object.
    const Clock& clock_;
};

/// Refuses, with `InvalidOperationError`, what its API level does not have.
class RecordedHaptics final : public Haptics, public Vibrator {
public:
    int GetAndroidConstant(std::string_view className, std::string_view name) const override;
    // One object serves as both interfaces, so impacts and vibrations land in the same recorder.
    // Without an activity the caller gets null.
    Vibrator* vibrator() override { return hasActivity ? this : nullptr; }
    bool supportsImpact() const override { return hasMotor; }
    void Impact(ImpactStyle style) override { impacts.push_back(style); }
    bool hasVibrator() const override { return hasMotor; }
    bool hasAmplitudeControl() const override { return amplitudeControl; }
    void Vibrate(const Vibration& vibration) override;
    void Cancel() override { ++cancelCount; }

    // Decides which constants exist and which vibrations are accepted, so changing it imitates
    // another Android release.
    int apiLevel = 30;
    bool hasActivity = true;
    // Answers both `supportsImpact` and `hasVibrator`, but does not keep `Impact` or `Vibrate`
    // from recording.
    bool hasMotor = true;
    bool amplitudeControl = true;

    std::vector<Vibration> vibrations;
    std::vector<ImpactStyle> impacts;
    int cancelCount = 0;
};

class RecordedShell final : public SystemShell {
public:
    struct Shared {
        std::string text;
        std::string title;
        bool operator==(const Shared&) const = default;
    };

    std::optional<std::string> clipboardText() const override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Share(const std::string& text, const std::string& title) override {
        shared.push_back({text, title});
    }

    std::optional<std::string> clipboard;
    std::vector<std::string> openedUrls;
    std::vector<Shared> shared;
};

class RecordedNotifications final : public NotificationCenter {
public:
    void RegisterChannels(const std::vector<NotificationChannel>& list) override { channels = list; }
    std::optional<int> Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override { pending.erase(id); }

    bool refusing = false;

    // No value means that `RegisterChannels` was not called, which differs from a call with an
    // empty list.
    std::optional<std::vector<NotificationChannel>> channels;
    std::map<int, LocalNotification> pending; ///< By id; ids count from 1.
    // Counts the accepted requests and is also the latest id. `Cancel` does not lower it, so ids
    // are not reused.
    int scheduledCount = 0;
};

class RecordedMail final : public MailClient {
public:
    std::future<bool> Send(OutgoingMail mail) override;

    bool accepting = true;
    MailClient* relay = nullptr; ///< When set, it sends the mail and gives the result.

    std::vector<OutgoingMail> sent;
};

class RecordedAnalytics final : public AnalyticsSink {
public:
    void Report(const std::string& event, const std::string& value) override {
        events.emplace_back(event, value);
    }

    std::vector<std::pair<std::string, std::string>> events;
};

class ScriptedDevice final : public Device {
public:
    ScriptedDevice();

    bool internetReachable() const override { return online; }
    MemoryFigures memory() const override { return memoryFigures; }
    std::chrono::duration<double> totalProcessorTime() const override { return processorTime; }
    std::optional<std::string> ReadProcStat() const override { return procStat; }

    bool online = true;
    MemoryFigures memoryFigures;
    std::chrono::duration<double> processorTime{0};
    std::optional<std::string> procStat;
};

} // namespace Engine
