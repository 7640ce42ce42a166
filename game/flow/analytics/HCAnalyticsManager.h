#pragma once

#include "engine/core/PerRun.h"
#include "game/flow/analytics/BaseHCAnalyticsManager.h"
#include "toolkit/ui/vendors/AdsManager.h"

#include <utility>
#include <variant>
#include <vector>

namespace Marlox {

/// The counters kept in the preferences, each under its own name.
enum class CountersType { level_count, continue_count };
void Describe(TypeBuilder<CountersType>& type);

/// The game's analytics sink, and the builders of its further events. This build has no service for them, so
/// none is sent.
class HCAnalyticsManager : public BaseHCAnalyticsManager {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<std::string, int, bool>>>;

    /// Whether the end of the latest advertisement has been reported.
    static inline PerRun<bool> isWatchedSent;
    float levelStartTime = 0;

    static bool internet();
    static void SendFB(const std::string& /*eventName*/, const Parameters&) {}
    static void SendAM(const std::string& /*eventName*/, const Parameters&) {}

    /// 0 for a counter that was never stored.
    static int LoadCounters(CountersType counter);
    static void ResetCounters(CountersType counter);
    static void IncAndSaveCounters(CountersType counter);

    using BaseHCAnalyticsManager::LevelFailed;
    using BaseHCAnalyticsManager::LevelStart;
    static void LevelStart(const std::string& /*level*/) {}
    static void LevelFailed(const std::string& /*level*/) {}
    static void LevelFinish(const std::string& /*level*/, int /*stars*/) {}

    static std::string GetAdType(AdType type);

    // Each gives the parameters of its event.
    static Parameters SkinBought(const std::string& index) { return {{"skin index", index}}; }
    /// One list for the press and, when an advertisement is available, a second for its start.
    static std::vector<Parameters> OnAdPressed(AdType type, const std::string& placement, bool available);
    /// Empty from the second call after a press.
    static Parameters OnAdShowingFinished(AdType type, const std::string& placement,
                                          const std::string& state);
    /// `result` is the number of stars, or 0 when the player gave none.
    static Parameters OnRateUs(int result);
};

} // namespace Marlox
