#include "toolkit/ui/localization/Language.h"

#include "engine/core/Unicode.h"
#include "engine/platform/Platform.h"
#include "toolkit/ui/localization/LocalizationSettings.h"

namespace OrvantaTools {

void Describe(TypeBuilder<Language>& type) {
    using enum Language;
    type.Value("EN", EN)
        .Value("UA", UA)
        .Value("RU", RU)
        .Value("CHs", CHs)
        .Value("CHt", CHt)
        .Value("HIN", HIN)
        .Value("IND", IND)
        .Value("ESP", ESP);
}

Language LanguageUtils::ToLanguage(std::string_view systemLanguage) {
    using enum Language;
    // The first that begins the tag counts, so the narrower ones come first.
    constexpr std::pair<std::string_view, Language> byTag[] = {
        {"zh-hant-", CHt}, {"zh-tw-", CHt}, {"zh-hk-", CHt}, {"zh-mo-", CHt}, {"zh-", CHs}, {"en-", EN},
        {"id-", IND},      {"ru-", RU},     {"es-", ESP},    {"uk-", UA},     {"hi-", HIN},
    };
    const std::string tag = Unicode::ToLower(systemLanguage) + '-';
    for (const auto& [start, language] : byTag)
        if (tag.starts_with(start))
            return language;
    if (systemLanguage.empty() && Platform::current().device().facts.cultureLanguage == "hin")
        return HIN;
    return LocalizationSettings::instance()->defaultPlayerLanguage;
}

bool LanguageUtils::IsChinese(Language language) {
    return language == Language::CHs || language == Language::CHt;
}

} // namespace OrvantaTools
