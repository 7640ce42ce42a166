#pragma once

#include "engine/ui/controls/Button.h"
#include "toolkit/ui/consent/GDPRSettings.h"

namespace OrvantaTools::UI {

/// Makes the consent window's two buttons open the addresses that `GDPRSettings` has for this device.
class GDPRView : public Component {
public:
    Ref<Button> termsOfUse;
    Ref<Button> privacyPolicy;

    static Ref<GDPRSettings> settings() { return GDPRSettings::instance(); }

    static void Describe(TypeBuilder<GDPRView>& type);

protected:
    void OnCreated() override;
};

} // namespace OrvantaTools::UI
