#pragma once

// Two ways of telling how busy the device's processors were since the previous read, in whole percents.

namespace OrvantaTools::DebugTools {

namespace CPUPC {
/// From the processor time of all processes. An error of the platform reaches the caller.
int ReadCPUPC();
} // namespace CPUPC

namespace CPUAndroid {
/// From the counters in "/proc/stat"; -1 when that cannot be read or understood.
int ReadCPUAndroid();
} // namespace CPUAndroid

} // namespace OrvantaTools::DebugTools
