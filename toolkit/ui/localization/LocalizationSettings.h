#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"
#include "toolkit/ui/localization/Language.h"

#include <string>
#include <vector>

namespace Engine {
class Font;
}

namespace OrvantaTools {

struct TranslationData {
    Language language = Language::EN;
    std::string localizedText;

    static void Describe(TypeBuilder<TranslationData>& type);
};

/// One text of the game, in every language that has it.
struct LocalizationKeyData {
    enum class Status { Normal, Obsolete };
    friend void Describe(TypeBuilder<Status>& type);

    std::string localizationKey;
    int paramsCount = 0;
    std::string context; ///< A note for the translators.
    Status status = Status::Normal;
    std::vector<TranslationData> translations;

    static void Describe(TypeBuilder<LocalizationKeyData>& type);
};

struct LocalizationFont {
    Language language = Language::EN;
    Ref<Font> fontAsset;

    static void Describe(TypeBuilder<LocalizationFont>& type);
};

/// The translations. The module is switched off: every text is shown as it was authored.
class LocalizationSettings : public SettingsScriptable<LocalizationSettings> {
public:
    enum class ExportFormat { CSV, PlainText };
    friend void Describe(TypeBuilder<ExportFormat>& type);

    struct TextReplacement {
        std::string replaceWhat;
        std::string replaceToWhat;

        static void Describe(TypeBuilder<TextReplacement>& type);
    };

    Language defaultPlayerLanguage = Language::EN; ///< For a system language that the toolkit does not have.
    Language _playerLanguage = Language::EN;
    std::vector<Language> activeLanguages{Language::EN};
    std::vector<LocalizationKeyData> keys;
    ExportFormat exportFormat = ExportFormat::PlainText;
    std::vector<TextReplacement> replaceOnImport{{.replaceWhat = "？", .replaceToWhat = " ? "}};
    std::vector<LocalizationFont> fontSettings{{.language = Language::EN}};

    static void Describe(TypeBuilder<LocalizationSettings>& type);
};

} // namespace OrvantaTools
