/*
 * Registers the A/B test settings with the type builder as a nest: the config holds tests, and a
 * test holds its options. It also finds an option's full name from its index.
 */
#include "toolkit/ui/vendors/ABTestsConfig.h"

#include "toolkit/foundation/sequences/Sequence.h"

namespace OrvantaTools {

void TestOptionConfig::Describe(TypeBuilder<TestOptionConfig>& type) {
    type.Field("optionSuffix", &TestOptionConfig::optionSuffix)
        .Field("optionMass", &TestOptionConfig::optionMass);
}

std::string TestConfig::GetOptionName(int optionInd) const {
    // At checks the index, then the other overload joins the parts: test "Price" with suffix "Low"
    // gives "Price_Low".
    return GetOptionName(Utils::At(options, optionInd));
}

void TestConfig::Describe(TypeBuilder<TestConfig>& type) {
    type.Field("name", &TestConfig::name)
        .Field("disabledAlwaysEventInd", &TestConfig::disabledAlwaysEventInd)
        .Field("options", &TestConfig::options);
}

void ABTestsConfig::Describe(TypeBuilder<ABTestsConfig>& type) {
    type.Base<SettingsScriptable>()
        .Field("tests", &ABTestsConfig::tests)
        .Field("showOnMainWindow", &ABTestsConfig::showOnMainWindow);
}

} // namespace OrvantaTools
