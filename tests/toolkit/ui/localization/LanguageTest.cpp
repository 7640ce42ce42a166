/*
 * Checks that a system language tag is mapped to one of the game's languages, and that an
 * unmatched tag gets the default from the localization settings.
 */
#include "toolkit/ui/localization/Language.h"

#include "tests/support/EngineTest.h"

namespace OrvantaTools {
namespace {

using Languages = EngineTest;

TEST_F(Languages, TheSystemLanguageIsMappedOrFallsBackOnTheSettings) {
    using enum Language;
    WriteContent("settings/LocalizationSettings.json", R"({"defaultPlayerLanguage": "ESP"})");
    const std::pair<std::string_view, Language> cases[] = {
        {"en-GB", EN},       {"uk", UA},     {"ru-RU", RU},    {"id", IND}, {"hi-IN", HIN}, {"zh", CHs},
        {"zh-Hans-HK", CHs}, {"zh-TW", CHt}, {"zh-Hant", CHt}, {"fr", ESP}, {"hil", ESP},   {"", ESP},
    };
    for (const auto& [tag, language] : cases)
        EXPECT_EQ(LanguageUtils::ToLanguage(tag), language) << tag;

    // The device culture stands in for an empty tag, while "fr" still gets the settings default,
    // ESP.
    platform.device().facts.cultureLanguage = "hin";
    EXPECT_EQ(LanguageUtils::ToLanguage(""), HIN);
    EXPECT_EQ(LanguageUtils::ToLanguage("fr"), ESP);
}

} // namespace
} // namespace OrvantaTools
