#pragma once

#include "engine/platform/AudioOutput.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/FileStore.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/InputSource.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Services.h"

#include <cstdint>

namespace Engine {

/// Everything that the program asks of the device it runs on. Main thread only.
///
///     Platform::current().preferences().GetInt("VibroOn", 1);
class Platform {
public:
    /// Makes a platform the current one for as long as it lives. The host holds one for the run.
    class Scope {
    public:
        /// Throws `InvalidOperationError` while another platform is current.
        explicit Scope(Platform& platform);
        Scope(const Scope&) = delete;
        ~Scope();
    };

    /// Throws `InvalidOperationError` outside a run.
    static Platform& current();

    Platform() = default;
    Platform(const Platform&) = delete;
    virtual ~Platform() = default;

    virtual std::uint64_t randomSeed() = 0;
    virtual Clock& clock() = 0;
    virtual FileStore& files() = 0;
    virtual PreferenceStore& preferences() = 0;
    virtual Display& display() = 0;
    virtual InputSource& input() = 0;
    virtual AudioOutput& audio() = 0;
    virtual Haptics& haptics() = 0;
    virtual SystemShell& shell() = 0;
    virtual NotificationCenter& notifications() = 0;
    virtual MailClient& mail() = 0;
    virtual AnalyticsSink& analytics() = 0;
    virtual Device& device() = 0;
};

} // namespace Engine
