#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"

#include <string>
#include <vector>

namespace OrvantaTools {

struct TestOptionConfig {
    std::string optionSuffix;
    int optionMass = 1; ///< The option's weight in the draw.

    static void Describe(TypeBuilder<TestOptionConfig>& type);
};

struct TestConfig {
    std::string name;
    int disabledAlwaysEventInd = -1; ///< The option that everyone gets once the test is over.
    std::vector<TestOptionConfig> options;

    bool enabled() const { return disabledAlwaysEventInd == -1; }
    std::string GetOptionName(const TestOptionConfig& option) const {
        return name + "_" + option.optionSuffix;
    }
    /// Throws `OutOfRangeError` when there is no such option.
    std::string GetOptionName(int optionInd) const;

    static void Describe(TypeBuilder<TestConfig>& type);
};

/// The A/B tests. Nothing reads them while the game runs.
class ABTestsConfig : public SettingsScriptable<ABTestsConfig> {
public:
    std::vector<TestConfig> tests;
    bool showOnMainWindow = false;

    static void Describe(TypeBuilder<ABTestsConfig>& type);
};

} // namespace OrvantaTools
