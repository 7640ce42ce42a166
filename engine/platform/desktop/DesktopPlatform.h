/*
 * Gathers the desktop's implementation of each platform service in one object and hands them out
 * by reference, so no reference may be used after the platform is gone. Haptics, notifications and
 * analytics share a single object, which covers what a desktop lacks. The services are plain
 * members, built in declaration order and destroyed in reverse, and some are built from others.
 */
#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/desktop/DesktopAudio.h"
#include "engine/platform/desktop/DesktopDevice.h"
#include "engine/platform/desktop/DesktopDisplay.h"
#include "engine/platform/desktop/DesktopInput.h"
#include "engine/platform/desktop/DesktopServices.h"
#include "engine/platform/desktop/SmtpClient.h"
#include "engine/platform/desktop/SystemClock.h"

namespace Engine {

/// A real window on a Linux desktop, shaped like a phone.
class DesktopPlatform final : public Platform {
public:
    /// Opens the window. Throws `NoGraphicsError`.
    DesktopPlatform();

    std::uint64_t randomSeed() override;
    Clock& clock() override { return clock_; }
    FileStore& files() override { return files_; }
    PreferenceStore& preferences() override { return preferences_; }
    Display& display() override { return display_; }
    InputSource& input() override { return input_; }
    AudioOutput& audio() override { return audio_; }
    Haptics& haptics() override { return absent_; }
    SystemShell& shell() override { return shell_; }
    NotificationCenter& notifications() override { return absent_; }
    MailClient& mail() override { return mail_; }
    AnalyticsSink& analytics() override { return absent_; }
    Device& device() override { return device_; }

private:
    // Comes before the window and the files, since the constructor reads the title and the data
    // folder from it.
    DesktopDevice device_;
    DesktopDisplay display_;
    DesktopInput input_{display_};
    DesktopAudio audio_;
    DesktopShell shell_;
    AbsentServices absent_;
    SystemClock clock_;
    // The next two build on this one in turn, so the three must keep their order.
    Disk disk_;
    FileStore files_;
    PreferenceStore preferences_{files_};
    SmtpClient mail_;
};

} // namespace Engine
