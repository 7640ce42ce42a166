#include "toolkit/ui/ServiceTypes.h"

#include "toolkit/ui/haptics/HapticSettings.h"
#include "toolkit/ui/notifications/PushNotificationsManager.h"
#include "toolkit/ui/promotion/CrossMarketingShowSettings.h"
#include "toolkit/ui/share/ShareSettings.h"
#include "toolkit/ui/vendors/ABTestsConfig.h"
#include "toolkit/ui/vendors/AdsManager.h"
#include "toolkit/ui/vendors/AnalyticsEventManager.h"
#include "toolkit/ui/vendors/IntegrationManagers.h"
#include "toolkit/ui/vendors/MaxSDKSettings.h"
#include "toolkit/ui/vendors/VendorSettings.h"

namespace OrvantaTools {

void AddServiceTypes(CodeModule& module) {
    module.Add<HapticSettings>();
    module.Add<PushNotifications::LocalNotifications, PushNotifications::PushNotificationsManager>();
    module.Add<ShareSettings>();
    module.Add<AppLovinManager, MaxSDKManager, AppsFlyerManager, FBManager, FlurryManager, GAManager,
               GooglePlayGamesManager>();
    module
        .Add<AppsFlyerSettings, FBSettings, FlurrySettings, GoogleMobileAdsModuleSettings, MaxSDKSettings>();
    module.Add<AdsManager>();
    module.Add<AnalyticsEventManager, ABTestsConfig>();
    module.Add<CrossMarketingShowSettings>();
}

} // namespace OrvantaTools
