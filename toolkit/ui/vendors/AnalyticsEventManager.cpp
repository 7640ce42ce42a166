/*
 * Asks the platform afresh on each call whether the internet is reachable, and registers the
 * analytics component's one field.
 */
#include "toolkit/ui/vendors/AnalyticsEventManager.h"

#include "engine/platform/Platform.h"

namespace OrvantaTools {

bool AnalyticsEventManager::internet() {
    return Platform::current().device().internetReachable();
}

void AnalyticsEventManager::Describe(TypeBuilder<AnalyticsEventManager>& type) {
    type.Base<ComponentHasInstance>().Field("isWatchedSent", &AnalyticsEventManager::isWatchedSent);
}

} // namespace OrvantaTools
