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

struct ProcessorTimeReading {
    std::chrono::duration<double> processorTime{0};
    double realTime = 0;
};

struct CounterReading {
    std::int64_t idle = 0;
    std::int64_t busy = 0;
};

PerRun<ProcessorTimeReading> lastProcessorTime;
PerRun<CounterReading> lastCounters;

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

int CPUPC::ReadCPUPC() {
    const Device& device = Platform::current().device();
    const ProcessorTimeReading curr{device.totalProcessorTime(), Time::realTime()};
    const ProcessorTimeReading prev = std::exchange(*lastProcessorTime, curr);
    return SaturatingCast((curr.processorTime - prev.processorTime).count() * 100 /
                          (curr.realTime - prev.realTime) / device.facts.processorCount);
}

int CPUAndroid::ReadCPUAndroid() {
    const std::string text = Platform::current().device().ReadProcStat().value_or("");
    const std::optional<CounterReading> curr =
        ParseCounters(StringUtils::GetLineWith(text, "cpu").value_or(""));
    if (!curr)
        return -1;
    const CounterReading prev = std::exchange(*lastCounters, *curr);
    const std::int64_t busy = curr->busy - prev.busy;
    const std::int64_t total = curr->idle - prev.idle + busy;
    return total == 0 ? 0 : static_cast<int>(100 * busy / total);
}

} // namespace OrvantaTools::DebugTools
