/*
 * Hands the code module the service part of the interface layer, grouped by feature from haptics
 * to cross-promotion. It keeps no state of its own and makes one run of `Add` calls on the module
 * it is given. `AddUITypes` does not call this function but names the same types itself, so a type
 * that is added, renamed or dropped here has to be changed there as well.
 */
#include "toolkit/ui/ServiceTypes.h"

#include "toolkit/ui/haptics/HapticSettings.h"
#include "toolkit/ui/haptics/HapticSettingsView.h"
#include "toolkit/ui/localization/LocalizationSettings.h"
#include "toolkit/ui/localization/LocalizationViews.h"
#include "toolkit/ui/notifications/PushNotificationsManager.h"
#include "toolkit/ui/promotion/CrossMarketingConfig.h"
#include "toolkit/ui/promotion/CrossMarketingShowSettings.h"
#include "toolkit/ui/promotion/CrossMarketingView.h"
#include "toolkit/ui/share/ShareButton.h"
#include "toolkit/ui/share/ShareSettings.h"
#include "toolkit/ui/vendors/ABTestsConfig.h"
#include "toolkit/ui/vendors/AdNativeWindows.h"
#include "toolkit/ui/vendors/AdViews.h"
#include "toolkit/ui/vendors/AdsManager.h"
#include "toolkit/ui/vendors/AnalyticsEventManager.h"
#include "toolkit/ui/vendors/AudioSettingsViews.h"
#include "toolkit/ui/vendors/IntegrationManagers.h"
#include "toolkit/ui/vendors/MaxSDKSettings.h"
#include "toolkit/ui/vendors/VendorSettings.h"

namespace OrvantaTools {

// A subset of `AddUITypes`, which adds six more: `HapticType`, `ConscentAppliementOption`,
// `Mediations`, `AdType`, `PurchasableProductView` and `Language`. A module built with this
// function alone does not get those from here.
void AddServiceTypes(CodeModule& module) {
    module.Add<HapticSettings, HapticSettingsView, HapticSettingsDisableOnOldView>();
    module.Add<PushNotifications::LocalNotifications, PushNotifications::PushNotificationsManager>();
    module.Add<ShareSettings, ShareButton>();
    module.Add<AppLovinManager, MaxSDKManager, AppsFlyerManager, FBManager, FlurryManager, GAManager,
               GooglePlayGamesManager>();
    module
        .Add<AppsFlyerSettings, FBSettings, FlurrySettings, GoogleMobileAdsModuleSettings, MaxSDKSettings>();
    module.Add<AdsManager, WatchAdButtonView, X1X3EarningView>();
    module.Add<VideoAdNativeWindow, InterstitialNativeWindow, RewardedNativeWindow>();
    module.Add<Audio::AudioSettingsView, Audio::MusicSettingsView, Audio::SoundSettingsView>();
    module.Add<AnalyticsEventManager, ABTestsConfig>();
    module.Add<LocalizationSettings, WithLocalizationCallbackInRuntime, LocalizableView, LanguageButton,
               SwitchLanguagesView, LocalizableFontView>();
    module.Add<CrossMarketingConfig, CrossMarketingShowSettings, CrossMarketingView>();
}

} // namespace OrvantaTools
