#include "toolkit/ui/localization/LocalizationViews.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace OrvantaTools {

void LocalizableView::Describe(TypeBuilder<LocalizableView>& type) {
    type.Base<WithLocalizationCallbackInRuntime>()
        .Field("okWithoutLocalization", &LocalizableView::okWithoutLocalization)
        .Field("localizationKey", &LocalizableView::localizationKey)
        .Field("localizeFont", &LocalizableView::localizeFont);
}

void LanguageButton::Describe(TypeBuilder<LanguageButton>& type) {
    type.Base<WithLocalizationCallbackInRuntime>()
        .Field("ico", &LanguageButton::ico)
        .Field("button", &LanguageButton::button)
        .Field("selectedParent", &LanguageButton::selectedParent);
}

void SwitchLanguagesView::Describe(TypeBuilder<SwitchLanguagesView>& type) {
    type.Field("buttonPrefab", &SwitchLanguagesView::buttonPrefab);
}

} // namespace OrvantaTools
