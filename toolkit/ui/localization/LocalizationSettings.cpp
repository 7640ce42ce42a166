#include "toolkit/ui/localization/LocalizationSettings.h"

#include "engine/render/Font.h"

namespace OrvantaTools {

void TranslationData::Describe(TypeBuilder<TranslationData>& type) {
    type.Field("language", &TranslationData::language)
        .Field("localizedText", &TranslationData::localizedText);
}

void Describe(TypeBuilder<LocalizationKeyData::Status>& type) {
    using enum LocalizationKeyData::Status;
    type.Value("Normal", Normal).Value("Obsolete", Obsolete);
}

void LocalizationKeyData::Describe(TypeBuilder<LocalizationKeyData>& type) {
    type.Field("localizationKey", &LocalizationKeyData::localizationKey)
        .Field("paramsCount", &LocalizationKeyData::paramsCount)
        .Field("context", &LocalizationKeyData::context)
        .Field("status", &LocalizationKeyData::status)
        .Field("translations", &LocalizationKeyData::translations);
}

void LocalizationFont::Describe(TypeBuilder<LocalizationFont>& type) {
    type.Field("language", &LocalizationFont::language).Field("fontAsset", &LocalizationFont::fontAsset);
}

void Describe(TypeBuilder<LocalizationSettings::ExportFormat>& type) {
    using enum LocalizationSettings::ExportFormat;
    type.Value("CSV", CSV).Value("PlainText", PlainText);
}

void LocalizationSettings::TextReplacement::Describe(TypeBuilder<TextReplacement>& type) {
    type.Field("replaceWhat", &TextReplacement::replaceWhat)
        .Field("replaceToWhat", &TextReplacement::replaceToWhat);
}

void LocalizationSettings::Describe(TypeBuilder<LocalizationSettings>& type) {
    type.Base<SettingsScriptable>()
        .Field("defaultPlayerLanguage", &LocalizationSettings::defaultPlayerLanguage)
        .Field("_playerLanguage", &LocalizationSettings::_playerLanguage)
        .Field("activeLanguages", &LocalizationSettings::activeLanguages)
        .Field("keys", &LocalizationSettings::keys)
        .Field("exportFormat", &LocalizationSettings::exportFormat)
        .Field("replaceOnImport", &LocalizationSettings::replaceOnImport)
        .Field("fontSettings", &LocalizationSettings::fontSettings);
}

} // namespace OrvantaTools
