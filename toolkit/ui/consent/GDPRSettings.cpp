/*
 * Tells the type registry which fields the consent settings have, on top of what the
 * `SettingsScriptable` base describes. A member added to the class stays unknown to the registry
 * until it gets a line here.
 */
#include "toolkit/ui/consent/GDPRSettings.h"

namespace OrvantaTools::UI {

void GDPRSettings::Describe(TypeBuilder<GDPRSettings>& type) {
    type.Base<SettingsScriptable>()
        .Field("iOSPrivacyPolicyURL", &GDPRSettings::iOSPrivacyPolicyURL)
        .Field("iOSTermsOfUseURL", &GDPRSettings::iOSTermsOfUseURL)
        .Field("androidPrivacyPolicyURL", &GDPRSettings::androidPrivacyPolicyURL)
        .Field("androidTermsOfUseURL", &GDPRSettings::androidTermsOfUseURL)
        .Field("window", &GDPRSettings::window)
        .Field("openMainMenuOnClose", &GDPRSettings::openMainMenuOnClose);
}

} // namespace OrvantaTools::UI
