/*
 * Writes the build description into the assigned text on each activation, and does nothing when no
 * text is assigned.
 */
#include "toolkit/foundation/components/BuildInfoView.h"

#include "toolkit/foundation/settings/BuildInfo.h"

namespace OrvantaTools {

void BuildInfoView::Describe(TypeBuilder<BuildInfoView>& type) {
    type.Field("buildInfo", &BuildInfoView::buildInfo);
}

void BuildInfoView::OnActivated() {
    if (buildInfo)
        buildInfo->setText(BuildInfoManager::buildInfo());
}

} // namespace OrvantaTools
