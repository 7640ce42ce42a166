#include "toolkit/ui/vendors/ABTestsConfig.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

namespace OrvantaTools {

void TestOptionConfig::Describe(TypeBuilder<TestOptionConfig>& type) {
    type.Field("optionSuffix", &TestOptionConfig::optionSuffix)
        .Field("optionMass", &TestOptionConfig::optionMass);
}

std::string TestConfig::GetOptionName(int optionInd) const {
    if (optionInd < 0 || optionInd >= std::ssize(options))
        throw OutOfRangeError(fmt::format("the test \"{}\" has no option {}", name, optionInd));
    return GetOptionName(options[optionInd]);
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
