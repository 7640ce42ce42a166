#pragma once

#include "engine/platform/Device.h"

namespace Engine {

/// The Linux machine that the program runs on.
class DesktopDevice final : public Device {
public:
    DesktopDevice();

    /// Whether any network interface but the loopback is up and has an address.
    bool internetReachable() const override;
    MemoryFigures memory() const override;
    std::chrono::duration<double> totalProcessorTime() const override;
    std::optional<std::string> ReadProcStat() const override;
};

} // namespace Engine
