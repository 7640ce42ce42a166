/*
 * Builds parameter lists for analytics events and keeps persistent counters in the platform's
 * preferences. The advertisement builders share one flag: a press clears it and the first finish
 * sets it, so a press yields at most one finish report.
 */
#include "game/flow/analytics/HCAnalyticsManager.h"

#include "engine/core/Math.h"
#include "engine/platform/Platform.h"

namespace Marlox {
namespace {

// The connection is read while the list is built, so two lists for one advertisement can differ in
// it.
HCAnalyticsManager::Parameters AdParameters(AdType type, const std::string& placement,
                                            const std::string& result) {
    return {{"ad_type", HCAnalyticsManager::GetAdType(type)},
            {"placement", placement},
            {"result", result},
            {"connection", HCAnalyticsManager::internet()}};
}

} // namespace

void Describe(TypeBuilder<CountersType>& type) {
    type.Value("level_count", CountersType::level_count)
        .Value("continue_count", CountersType::continue_count);
}

bool HCAnalyticsManager::internet() {
    return Platform::current().device().internetReachable();
}

int HCAnalyticsManager::LoadCounters(CountersType counter) {
    return Platform::current().preferences().GetInt(EnumName(counter));
}

void HCAnalyticsManager::ResetCounters(CountersType counter) {
    Platform::current().preferences().SetInt(EnumName(counter), 0);
}

void HCAnalyticsManager::IncAndSaveCounters(CountersType counter) {
    // Adding 1.0 makes the sum a double, which cannot overflow as an int would; a counter at
    // 2147483647 stays there.
    Platform::current().preferences().SetInt(EnumName(counter), SaturatingCast(LoadCounters(counter) + 1.0));
}

std::string HCAnalyticsManager::GetAdType(AdType type) {
    switch (type) {
    case AdType::Interstitial:
        return "interstitial";
    case AdType::RewardedVideo:
        return "rewarded";
    default:
        return "NONE";
    }
}

std::vector<HCAnalyticsManager::Parameters>
HCAnalyticsManager::OnAdPressed(AdType type, const std::string& placement, bool available) {
    // An available advertisement gives two lists, "success" and then "start"; an unavailable one
    // gives just "not_available".
    std::vector<Parameters> events{AdParameters(type, placement, available ? "success" : "not_available")};
    if (available)
        events.push_back(AdParameters(type, placement, "start"));
    *isWatchedSent = false;
    return events;
}

HCAnalyticsManager::Parameters
HCAnalyticsManager::OnAdShowingFinished(AdType type, const std::string& placement, const std::string& state) {
    // The exchange reads the old flag and sets it in one step, so a repeated finish gets an empty
    // list.
    return std::exchange(*isWatchedSent, true) ? Parameters() : AdParameters(type, placement, state);
}

HCAnalyticsManager::Parameters HCAnalyticsManager::OnRateUs(int result) {
    // The explicit std::string matters: under the original C++17 rules a bare literal would select
    // the variant's bool.
    return {{"show_reason", std::string("new_version")}, {"rate_result", result}};
}

} // namespace Marlox
