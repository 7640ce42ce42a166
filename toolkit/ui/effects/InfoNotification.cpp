/*
 * Describes the notice's parts and the settings that hold its prefab to the type registry. There
 * is no behaviour here: nothing in it reads `duration` or fades `fadeOutItems`.
 */
#include "toolkit/ui/effects/InfoNotification.h"

namespace OrvantaTools::UI {

void InfoNotificationView::Describe(TypeBuilder<InfoNotificationView>& type) {
    type.Field("label", &InfoNotificationView::label)
        .Field("duration", &InfoNotificationView::duration)
        .Field("fadeOutItems", &InfoNotificationView::fadeOutItems);
}

void InfoNotificationSettings::Describe(TypeBuilder<InfoNotificationSettings>& type) {
    type.Base<SettingsScriptable>().Field("prefab", &InfoNotificationSettings::prefab);
}

} // namespace OrvantaTools::UI
