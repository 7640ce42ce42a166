/*
 * Registers the `parent` reference of the marker component under its name.
 */
#include "toolkit/ui/haptics/HapticSettingsView.h"

namespace OrvantaTools {

void HapticSettingsDisableOnOldView::Describe(TypeBuilder<HapticSettingsDisableOnOldView>& type) {
    type.Field("parent", &HapticSettingsDisableOnOldView::parent);
}

} // namespace OrvantaTools
