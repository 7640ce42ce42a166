/*
 * Holds the texts and images of a settings window that can be restyled, singly or in lists whose
 * parts share one look. `Customize` takes the looks from the settings that `config` fetches anew
 * at each call.
 */
#pragma once

#include "toolkit/ui/settings/SettingsWindow.h"
#include "toolkit/ui/windows/WindowCustomization.h"

#include <vector>

namespace OrvantaTools::UI {

/// Applies `SettingsModuleSettings` to the parts of the settings window.
class SettingsCustomization : public WindowCustomization {
public:
    Ref<Text> header;
    Ref<Text> info;
    std::vector<Ref<Text>> captions;
    Ref<Image> window;
    Ref<Image> cross;
    // These take `onPic` and `offs` take `offPic`; the two lists need not match in length.
    std::vector<Ref<Image>> ons;
    std::vector<Ref<Image>> offs;
    std::vector<Ref<Image>> stars;

    static Ref<SettingsModuleSettings> config() { return SettingsModuleSettings::instance(); }
    void Customize() override;

    static void Describe(TypeBuilder<SettingsCustomization>& type);
};

} // namespace OrvantaTools::UI
