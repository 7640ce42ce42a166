/*
 * Describes the rating flow's two window templates, its two delays and its number of attempts to
 * the type system, with the settings class as their base.
 */
#include "toolkit/ui/rating/RateAppAdvancedSettings.h"

namespace OrvantaTools::UI {

void RateAppAdvancedSettings::Describe(TypeBuilder<RateAppAdvancedSettings>& type) {
    type.Base<SettingsScriptable>()
        .Field("doYouLikeWindow", &RateAppAdvancedSettings::doYouLikeWindow)
        .Field("messageToDevelopersWindow", &RateAppAdvancedSettings::messageToDevelopersWindow)
        .Field("startDelay", &RateAppAdvancedSettings::startDelay)
        .Field("nextDelay", &RateAppAdvancedSettings::nextDelay)
        .Field("attempts", &RateAppAdvancedSettings::attempts);
}

} // namespace OrvantaTools::UI
