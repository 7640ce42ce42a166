#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "toolkit/foundation/Toolkit.h"

#include <string_view>

namespace OrvantaTools {

/// `CHs` and `CHt` are simplified and traditional Chinese.
enum class Language { EN, UA, RU, CHs, CHt, HIN, IND, ESP };
void Describe(TypeBuilder<Language>& type);

namespace LanguageUtils {

/// The language for a tag as in `DeviceFacts::language`; `LocalizationSettings::defaultPlayerLanguage` for
/// one that the toolkit does not have.
Language ToLanguage(std::string_view systemLanguage);
bool IsChinese(Language language);

} // namespace LanguageUtils

} // namespace OrvantaTools
