#include "toolkit/debug/performance/probes/CPUUsage.h"

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "toolkit/foundation/Toolkit.h"
#include "toolkit/foundation/text/StringUtils.h"

#include <sstream>
#include <utility>

namespace OrvantaTools::DebugTools {
namespace {

struct CounterReading {
    std::int64_t idle = 0;
    std::int64_t busy = 0;
};

/// Reads "cpu  user nice system idle iowait irq softirq ...".
std::optional<CounterReading> ParseCounters(std::string_view line) {
    constexpr std::size_t labelLength = 4;
    constexpr int fieldCount = 7;
    constexpr int idleField = 3;

    std::istringstream fields{std::string(line.substr(std::min(labelLength, line.size())))};
    CounterReading reading;
    for (int i = 0; i < fieldCount; ++i) {
        std::string field;
        fields >> field;
        const std::optional<int> count = StringUtils::ParseInt(field);
        if (!count)
            return std::nullopt;
        (i == idleField ? reading.idle : reading.busy) += *count;
    }
    return reading;
}

} // namespace

namespace CPUPC {
namespace {

// Summed processor time of all processes at the two last reads, and the real time of the last one.
PerRun<std::chrono::duration<double>> PrevCPUPc, CurrCPUPc;
PerRun<double> prevTime;

} // namespace

int ReadCPUPC() {
    const Device& device = Platform::current().device();
    const double now = Time::realTime();
    *PrevCPUPc = std::exchange(*CurrCPUPc, device.totalProcessorTime());
    const int percent = SaturatingCast((*CurrCPUPc - *PrevCPUPc).count() * 100 / (now - *prevTime) /
                                       device.facts.processorCount);
    *prevTime = now;
    return percent;
}

} // namespace CPUPC

namespace CPUAndroid {
namespace {

// The idle and the busy counters of "/proc/stat" at the two last reads.
PerRun<std::int64_t> CurrIdle, PrevIdle, CurrCPU, PrevCPU;

} // namespace

int ReadCPUAndroid() {
    const std::string text = Platform::current().device().ReadProcStat().value_or("");
    const std::optional<CounterReading> curr =
        ParseCounters(StringUtils::GetLineWith(text, "cpu").value_or(""));
    if (!curr)
        return -1;
    *PrevIdle = std::exchange(*CurrIdle, curr->idle);
    *PrevCPU = std::exchange(*CurrCPU, curr->busy);
    const std::int64_t busy = *CurrCPU - *PrevCPU;
    const std::int64_t total = *CurrIdle - *PrevIdle + busy;
    return total == 0 ? 0 : static_cast<int>(100 * busy / total);
}

} // namespace CPUAndroid

} // namespace OrvantaTools::DebugTools
