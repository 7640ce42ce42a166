/*
 * Registers the mediation wrapper's logging flag and answers every sign-in with a refusal.
 */
#include "toolkit/ui/vendors/IntegrationManagers.h"

namespace OrvantaTools {

void MaxSDKManager::Describe(TypeBuilder<MaxSDKManager>& type) {
    type.Base<IntegrationManager>().Field("logging", &MaxSDKManager::logging);
}

void GooglePlayGamesManager::Authenticate(bool, const std::function<void(bool)>& onResponse) {
    // The default callback is empty, and calling an empty std::function throws.
    if (onResponse)
        onResponse(false);
}

} // namespace OrvantaTools
