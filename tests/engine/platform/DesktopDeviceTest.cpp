/*
 * Compares the device's figures with what this running process must at least have used.
 */
#include "engine/platform/desktop/DesktopDevice.h"

#include <gmock/gmock.h>

#include <ctime>

namespace Engine {
namespace {

TEST(DesktopDevice, ItsFiguresCoverThisProcess) {
    const DesktopDevice device;
    // Burns 0.1 s of processor time, twice what is asked for below.
    while (std::clock() < CLOCKS_PER_SEC / 10) {
    }
    EXPECT_GT(device.totalProcessorTime().count(), 0.05);
    EXPECT_GT(device.memory().reserved, 1 << 20);
    EXPECT_THAT(device.ReadProcStat(), testing::Optional(testing::StartsWith("cpu")));
}

} // namespace
} // namespace Engine
