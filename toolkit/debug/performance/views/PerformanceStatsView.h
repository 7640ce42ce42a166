#pragma once

#include "engine/scene/Component.h"
#include "toolkit/debug/performance/views/TextOrRichText.h"

#include <cstdint>
#include <string>

namespace OrvantaTools::DebugTools {

/// Shows figures of the device and of this process. A memory figure that the platform lacks reads "N/A".
class PerformanceStatsView : public Component {
public:
    TextOrRichText text;
    float updateInterval = 1; ///< Real seconds.

    /// Whether the statistics are being gathered: from the view's start on.
    bool profilerEnabled() const { return profilerEnabled_; }

    /// Such as "1.50mb".
    static std::string ShowBInMB(std::int64_t bytes);

    /// Known in debug builds only.
    static std::string GetAllocatedMemoryForGraphicsDriver();
    static std::string GetTotalReservedMemoryLong();
    static std::string GetTotalAllocatedMemoryLong();
    static std::string GetTotalUnusedReservedMemoryLong();
    static std::string GetScriptHeapSizeLong();
    static std::string GetUsedHeapSizeLong();
    /// The program has one heap, so this is `GetUsedHeapSizeLong` again.
    static std::string GetScriptUsedSizeLong() { return GetUsedHeapSizeLong(); }

    static void Describe(TypeBuilder<PerformanceStatsView>& type);

protected:
    void OnStarted() override { profilerEnabled_ = true; }
    void OnFrame() override;

private:
    double nextUpdateTime = 0;
    bool profilerEnabled_ = false;
};

} // namespace OrvantaTools::DebugTools
