#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"
#include "toolkit/ui/windows/WindowPrefabSettings.h"

#include <string>

namespace OrvantaTools::UI {

/// The window that asks for consent to the terms of use and the privacy policy.
class GDPRWindow : public Window {};

class GDPRWindowPrefabSettings : public WindowPrefabSettings<GDPRWindow> {
public:
    std::string title() const override { return "GDPR window"; }
    std::string defaultPath() const override { return "Assets/OrvantaTools/GDPR/GDPRWindow.prefab"; }
};

/// The consent window's template and addresses. The iOS addresses serve wherever no Android one does.
class GDPRSettings : public SettingsScriptable<GDPRSettings> {
public:
    std::string iOSPrivacyPolicyURL;
    std::string iOSTermsOfUseURL;
    std::string androidPrivacyPolicyURL;
    std::string androidTermsOfUseURL;
    GDPRWindowPrefabSettings window;
    bool openMainMenuOnClose = true;

    static void Describe(TypeBuilder<GDPRSettings>& type);
};

} // namespace OrvantaTools::UI
