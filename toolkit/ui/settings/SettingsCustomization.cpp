/*
 * Goes through the parts of the settings window and passes each one, with its font or picture from
 * the shared settings, to a setter. Single parts have a look of their own, while the parts in a
 * list share one.
 */
#include "toolkit/ui/settings/SettingsCustomization.h"

namespace OrvantaTools::UI {

void SettingsCustomization::Customize() {
    // Fetched once, so the whole pass uses one settings object, which must exist.
    const SettingsModuleSettings& look = *config();
    SetFont(header, look.headerFont);
    SetFont(info, look.infoFont);
    // An empty list is simply passed over, so a window may lack any of these groups.
    for (const Ref<Text> caption : captions)
        SetFont(caption, look.captionFont);
    SetPic(window, look.windowPic);
    SetPic(cross, look.crossPic);
    for (const Ref<Image> on : ons)
        SetPic(on, look.onPic);
    for (const Ref<Image> off : offs)
        SetPic(off, look.offPic);
    for (const Ref<Image> star : stars)
        SetPic(star, look.starsPic);
}

void SettingsCustomization::Describe(TypeBuilder<SettingsCustomization>& type) {
    type.Base<WindowCustomization>()
        .Field("header", &SettingsCustomization::header)
        .Field("info", &SettingsCustomization::info)
        .Field("captions", &SettingsCustomization::captions)
        .Field("window", &SettingsCustomization::window)
        .Field("cross", &SettingsCustomization::cross)
        .Field("ons", &SettingsCustomization::ons)
        .Field("offs", &SettingsCustomization::offs)
        .Field("stars", &SettingsCustomization::stars);
}

} // namespace OrvantaTools::UI
