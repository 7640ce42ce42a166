/*
 * Describes a promoted app and the table of such apps to the type system, pairing each member with
 * its name. The table's one field is a list whose entries have the first description.
 */
#include "toolkit/ui/promotion/CrossMarketingConfig.h"

#include "engine/render/Sprite.h"

namespace OrvantaTools {

// `noId` is left out, being a constant of the type and not a value of one app.
void CrossMarketingAppData::Describe(TypeBuilder<CrossMarketingAppData>& type) {
    type.Field("id", &CrossMarketingAppData::id)
        .Field("appName", &CrossMarketingAppData::appName)
        .Field("appleID", &CrossMarketingAppData::appleID)
        .Field("androidPackageId", &CrossMarketingAppData::androidPackageId)
        .Field("icon", &CrossMarketingAppData::icon)
        .Field("showIOS", &CrossMarketingAppData::showIOS)
        .Field("showAndroid", &CrossMarketingAppData::showAndroid);
}

void CrossMarketingConfig::Describe(TypeBuilder<CrossMarketingConfig>& type) {
    type.Field("data", &CrossMarketingConfig::data);
}

} // namespace OrvantaTools
