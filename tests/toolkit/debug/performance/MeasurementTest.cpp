/*
 * Checks the measuring side of the debug tools: script time per frame, budgets for processor load
 * and template copies, processor use, and named stopwatches. Script time and stopwatches are
 * measured over real sleeps, so those tests assert lower bounds, while processor use is computed
 * from figures planted in the platform. The budget tests change the settings through the manager
 * and then let frames or seconds pass, because the manager reports an excess through flags that it
 * sets while frames run.
 */
#include "tests/toolkit/debug/DebugToolsTest.h"
#include "toolkit/debug/performance/budget/PerformanceBudgetManager.h"
#include "toolkit/debug/performance/probes/CPUUsage.h"
#include "toolkit/debug/performance/probes/StopWatchByName.h"
#include "toolkit/foundation/settings/BuildMode.h"

#include <thread>

namespace OrvantaTools::DebugTools {
namespace {

// Sleeps for at least 2 ms; the system may make it longer, so callers can rely on the minimum
// alone.
void Work() {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// Spends time in both the normal and the late update, at least 4 ms a frame together. A
// measurement that ended before the late updates could show half of that.
class SlowScript : public Component {
    void OnFrame() override { Work(); }
    void OnLateFrame() override { Work(); }
};

class Measurement : public DebugToolsTest {
protected:
    void SetUp() override {
        DebugToolsTest::SetUp();
        WriteContent("templates/Rock.json",
                     R"({"components": {"PerformanceTemplate": {"templateName": "Rock"}}})");
        WriteContent("settings/DebugPerformanceSettings.json", R"({"performanceBudgetTracking": true,
            "templatesBudget": [{"templateName": "Rock", "budgetCount": 2}], "performanceTemplatesForSimulation": ["@Rock"]})");
        LoadObjects(R"({"name": "Eye", "components": {"Camera": {}}})");
    }

    static Ref<PerformanceBudgetManager> manager() { return PerformanceBudgetManager::instance(); }

    // Sets the wanted number of Rock copies, lets the manager add or remove some, and returns the
    // camera's children after a frame, by which time removed copies are gone.
    std::vector<Ref<Transform>> Simulate(int count) {
        manager()->settings()->templatesBudget.at(0).simulatedCount = count;
        manager()->UpdateSimulatedTemplates();
        Frames();
        return Scenes::FindObject("Eye")->transform()->children();
    }
};

TEST_F(Measurement, SpansAllScriptsAndLatchesTheCPUBudgetOnceTheSpeedIsKnown) {
    Spawn<SlowScript>();
    manager();
    Frames(3);
    EXPECT_GE(PerformanceBudgetManager::scriptsMSPerFrame(), 4);
    // Without a measured speed, time cannot be turned into items, so the result is NaN and no
    // excess is reported.
    EXPECT_TRUE(std::isnan(PerformanceBudgetManager::GetCPUItemsSpent()));
    EXPECT_FALSE(manager()->cpuBudgetExceededErrorWritten);

    manager()->CalcCPUSpeed();
    // The same load is reported in the develop mode but not in the test mode.
    BuildModeSettings::instance()->_mode = BuildModeType::Test;
    Frames();
    EXPECT_FALSE(manager()->cpuBudgetExceededErrorWritten);
    BuildModeSettings::instance()->_mode = BuildModeType::Develop;
    Frames();
    EXPECT_TRUE(manager()->cpuBudgetExceededErrorWritten);
}

TEST_F(Measurement, SimulatedCopiesStandBeforeTheCameraAndCountAgainstTheBudget) {
    const std::vector<Ref<Transform>> copies = Simulate(2);
    ASSERT_EQ(copies.size(), 2u);
    // Copies stand within one unit of a point 10 units ahead of the camera; the extra 0.001 allows
    // for rounding.
    EXPECT_LE(glm::distance(copies[0]->localPosition(), Vector3(0, 0, 10)), 1.001f);
    Pass(3.5);
    EXPECT_FALSE(manager()->templatesBudgetExceededErrorWritten);

    // Two copies meet the budget of 2 and three exceed it, but the error is written after about
    // three seconds and not at once.
    Simulate(3);
    EXPECT_FALSE(manager()->templatesBudgetExceededErrorWritten);
    Pass(3);
    EXPECT_TRUE(manager()->templatesBudgetExceededErrorWritten);

    // Going from three copies to two removes the oldest, so the former second one is now first.
    EXPECT_EQ(Simulate(2).at(0), copies[1]);
    // A negative count acts like zero and removes every copy.
    EXPECT_TRUE(Simulate(-5).empty());
    EXPECT_EQ(PerformanceTemplate::GetCount("Rock"), 0);
    manager()->settings()->performanceTemplatesForSimulation.clear();
    EXPECT_THROW(Simulate(1), NullReferenceError);
}

TEST_F(Measurement, ProcessorUseIsTheBusyShareSinceThePreviousRead) {
    // The fourth figure is idle time and the rest of the first seven count as busy. The first read
    // gives 40 busy of 100, and the third adds 2 busy of 3, cut to 66. The fourth read sums to
    // more than a signed 32-bit number can hold, though its figures fit one by one. Fewer than
    // seven figures, or one past the int range, give -1.
    const std::pair<std::optional<std::string>, int> reads[] = {
        {"cpu  10 0 10 60 10 5 5 999\ncpu0 1 1 1 1 1 1 1", 40},
        {"cpu  10 0 10 60 10 5 5", 0},
        {"intr 1\ncpu  12 0 10 61 10 5 5", 66},
        {"cpu  2000000000 2000000000 10 61 10 5 5", 100},
        {"cpu  1 2 3 4 5 6", -1},
        {"cpu  1 2 3 2147483648 5 6 7", -1},
        {"cpu", -1},
        {"", -1},
        {std::nullopt, -1},
    };
    for (const auto& [text, percents] : reads) {
        platform.device().procStat = text;
        EXPECT_EQ(CPUAndroid::ReadCPUAndroid(), percents) << text.value_or("none");
    }

    platform.device().facts.processorCount = 4;
    // Sets the starting point. Three seconds of processor time in two seconds on four processors
    // are 3 of 8, or 37.5 percent, cut to 37.
    CPUPC::ReadCPUPC();
    Pass(2);
    platform.device().processorTime += std::chrono::seconds(3);
    EXPECT_EQ(CPUPC::ReadCPUPC(), 37);
}

TEST_F(Measurement, NamedStopwatchesAddUpTheirRuns) {
    using namespace StopWatchByName;
    EXPECT_THROW(Stop("load"), KeyNotFoundError);
    Start("load");
    EXPECT_THROW(Start("load"), ArgumentError);
    // A watch that is still in its first run has no finished time to give, hence -1.
    EXPECT_EQ(GetMs("load"), -1);
    Work();
    // Ends the first run and begins the second under the same name, so the total is at least 4 ms
    // and the log shows x2.
    StopStart("load", "load");
    Work();
    Stop("load");
    EXPECT_GE(GetMs("load"), 4);

    StopWatchByName::Log();
    EXPECT_THAT(log.back().text, testing::MatchesRegex("load [0-9.]+s x2"));
    Clear();
    StopWatchByName::Log();
    EXPECT_EQ(log.back().text, "NoItems");
}

} // namespace
} // namespace OrvantaTools::DebugTools
