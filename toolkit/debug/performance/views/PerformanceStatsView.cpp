/*
 * Builds a multi-line text of build, processor and memory figures and puts it into the view's
 * label at a fixed real-time interval. The static getters each take a fresh memory reading and
 * turn it into text, with a placeholder for figures of 0. OnFrame joins their results with device
 * facts and the graphics context's name.
 */
#include "toolkit/debug/performance/views/PerformanceStatsView.h"

#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/GraphicsContext.h"
#include "engine/platform/Platform.h"
#include "toolkit/debug/performance/probes/CPUUsage.h"

namespace OrvantaTools::DebugTools {
namespace {

constexpr const char* notAvailable = "N/A";
// A binary megabyte of 1048576 bytes, so 1572864 bytes read "1.50mb".
constexpr float bytesPerMegabyte = 1 << 20;

MemoryFigures Memory() {
    return Platform::current().device().memory();
}

// A figure of 0 stands for one the platform does not supply, so a true 0 cannot be told apart from
// it.
std::string ShowIfKnown(std::int64_t bytes) {
    return bytes == 0 ? notAvailable : PerformanceStatsView::ShowBInMB(bytes);
}

} // namespace

std::string PerformanceStatsView::ShowBInMB(std::int64_t bytes) {
    return fmt::format("{:.2f}mb", static_cast<float>(bytes) / bytesPerMegabyte);
}

std::string PerformanceStatsView::GetAllocatedMemoryForGraphicsDriver() {
    // In other builds the driver figure is not even read.
    return Platform::current().device().app.isDebugBuild ? ShowIfKnown(Memory().graphicsDriver)
                                                         : notAvailable;
}

std::string PerformanceStatsView::GetTotalReservedMemoryLong() {
    return ShowIfKnown(Memory().reserved);
}

std::string PerformanceStatsView::GetTotalAllocatedMemoryLong() {
    return ShowIfKnown(Memory().allocated);
}

std::string PerformanceStatsView::GetTotalUnusedReservedMemoryLong() {
    // Both numbers come from one reading, so the difference is not skewed by memory changing
    // between two. If both are missing, it is 0 and reads as not available.
    const MemoryFigures memory = Memory();
    return ShowIfKnown(memory.reserved - memory.allocated);
}

std::string PerformanceStatsView::GetScriptHeapSizeLong() {
    return ShowIfKnown(Memory().heapSize);
}

std::string PerformanceStatsView::GetUsedHeapSizeLong() {
    return ShowIfKnown(Memory().heapUsed);
}

void PerformanceStatsView::Describe(TypeBuilder<PerformanceStatsView>& type) {
    type.Field("text", &PerformanceStatsView::text)
        .Field("updateInterval", &PerformanceStatsView::updateInterval);
}

void PerformanceStatsView::OnFrame() {
    // The due time starts at 0, so the first frame already fills the text. Real time is used, so
    // the refresh does not depend on game time.
    if (Time::realTime() < nextUpdateTime)
        return;
    nextUpdateTime = Time::realTime() + updateInterval;

    const Device& device = Platform::current().device();
    // The display may have no graphics context, hence the null test before its name is used.
    const GraphicsContext* graphics = Platform::current().display().graphics();
    std::string lines = fmt::format("graphicsDeviceType={}\n", graphics ? graphics->name() : notAvailable);
    lines += fmt::format("Debug.isDebugBuild = {}\n", device.app.isDebugBuild ? "True" : "False");
    lines += fmt::format("profiler {}\n", profilerEnabled() ? "enabled" : "disabled");
    lines += fmt::format("CPU UsagePC(does it work?) = \t{}%\n", CPUPC::ReadCPUPC());
    lines += fmt::format("CPU UsageAndroid(does it work?) = \t{}%\n", CPUAndroid::ReadCPUAndroid());
    lines += fmt::format("RAM memory = \t{}mb\n", device.facts.systemMemoryMB);
    lines += fmt::format("GPU memory = \t{}mb\n", device.facts.graphicsMemoryMB);
    // From here on each line starts with its own line break instead of ending with one, so a new
    // entry must keep that pattern; the last break is added when the text is set.
    lines += "GPU allocated = \t" + GetAllocatedMemoryForGraphicsDriver();
    lines += "\ntotal reserved = \t" + GetTotalReservedMemoryLong();
    lines += "\ntotal used = \t" + GetTotalAllocatedMemoryLong();
    lines += "\ntotal unused = \t" + GetTotalUnusedReservedMemoryLong();
    lines += "\ncode heap = \t" + GetScriptHeapSizeLong();
    lines += "\ncode used 1 = \t" + GetUsedHeapSizeLong();
    lines += "\ncode used 2 = \t" + GetScriptUsedSizeLong();
    text.setText(lines + "\n");
}

} // namespace OrvantaTools::DebugTools
