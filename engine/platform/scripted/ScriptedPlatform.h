#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/scripted/FaultyDisk.h"
#include "engine/platform/scripted/Recorders.h"
#include "engine/platform/scripted/ScriptedDisplay.h"
#include "engine/platform/scripted/ScriptedInput.h"
#include "engine/platform/scripted/VirtualClock.h"

namespace Engine {

/// A device under a test's control: time stands still until it is moved, input and faults are injected, and
/// effects are recorded. Only the files are real. It may serve one run after another, as a phone does.
///
///     platform.device().facts.system = OperatingSystem::Android;
///     platform.input().Tap({270, 480});
class ScriptedPlatform final : public Platform {
public:
    explicit ScriptedPlatform(const std::filesystem::path& dataFolder, std::uint64_t seed = 1)
        : seed(seed), files_(disk_, dataFolder) {}

    std::uint64_t randomSeed() override { return seed; }
    VirtualClock& clock() override { return clock_; }
    FaultyDisk& disk() { return disk_; }
    FileStore& files() override { return files_; }
    PreferenceStore& preferences() override { return preferences_; }
    ScriptedDisplay& display() override { return display_; }
    ScriptedInput& input() override { return input_; }
    RecordedAudio& audio() override { return audio_; }
    RecordedHaptics& haptics() override { return haptics_; }
    RecordedShell& shell() override { return shell_; }
    RecordedNotifications& notifications() override { return notifications_; }
    RecordedMail& mail() override { return mail_; }
    RecordedAnalytics& analytics() override { return analytics_; }
    ScriptedDevice& device() override { return device_; }

    std::uint64_t seed;

private:
    VirtualClock clock_;
    FaultyDisk disk_;
    FileStore files_;
    PreferenceStore preferences_{files_};
    ScriptedDisplay display_;
    ScriptedInput input_;
    RecordedAudio audio_{clock_};
    RecordedHaptics haptics_;
    RecordedShell shell_;
    RecordedNotifications notifications_;
    RecordedMail mail_;
    RecordedAnalytics analytics_;
    ScriptedDevice device_;
};

} // namespace Engine
