/*
 * Hands the code module the types of the whole interface layer, one `Add` call for each group of
 * related types. Windows, widgets, layout, input, tweens and effects come first, and the service
 * groups follow from haptics on. The function has no state or branches, so the module gets the
 * same list on each call. What the registry learns about a type's fields stands in that type's own
 * `Describe`, as with `GDPRSettings` or `VFXPool`; here a type is only named. A new component or
 * settings class therefore needs both its `Describe` and a place in this list.
 */
#include "toolkit/ui/UITypes.h"

#include "toolkit/ui/consent/GDPRSettings.h"
#include "toolkit/ui/consent/GDPRView.h"
#include "toolkit/ui/effects/AnimatedEffect.h"
#include "toolkit/ui/effects/FadeText.h"
#include "toolkit/ui/effects/InfoNotification.h"
#include "toolkit/ui/effects/Outlinable.h"
#include "toolkit/ui/effects/OutlinableSettings.h"
#include "toolkit/ui/effects/VFXPool.h"
#include "toolkit/ui/effects/VFXView.h"
#include "toolkit/ui/haptics/HapticSettings.h"
#include "toolkit/ui/haptics/HapticSettingsView.h"
#include "toolkit/ui/input/Joystick.h"
#include "toolkit/ui/input/TouchView.h"
#include "toolkit/ui/input/TouchesManager.h"
#include "toolkit/ui/input/TouchesView.h"
#include "toolkit/ui/input/UI.h"
#include "toolkit/ui/input/UIUnderPos.h"
#include "toolkit/ui/layout/DisablableLayoutElement.h"
#include "toolkit/ui/layout/FillParentRect.h"
#include "toolkit/ui/layout/NestedLayoutsUpdater.h"
#include "toolkit/ui/layout/NotchRect.h"
#include "toolkit/ui/layout/OrientationFromRect.h"
#include "toolkit/ui/layout/SafeRect.h"
#include "toolkit/ui/layout/ScaleDownToFitInParent.h"
#include "toolkit/ui/layout/ScreenSettings.h"
#include "toolkit/ui/layout/TopShiftForNotch.h"
#include "toolkit/ui/localization/LocalizationSettings.h"
#include "toolkit/ui/localization/LocalizationViews.h"
#include "toolkit/ui/notifications/PushNotificationsManager.h"
#include "toolkit/ui/popups/AskPermissionNativeWindow.h"
#include "toolkit/ui/popups/AwaitableNativeWindow.h"
#include "toolkit/ui/popups/NativeWindow.h"
#include "toolkit/ui/popups/RateAppNativeWindow.h"
#include "toolkit/ui/popups/ShareNativeWindow.h"
#include "toolkit/ui/popups/SpendMoneyNativeWindow.h"
#include "toolkit/ui/promotion/CrossMarketingConfig.h"
#include "toolkit/ui/promotion/CrossMarketingShowSettings.h"
#include "toolkit/ui/promotion/CrossMarketingView.h"
#include "toolkit/ui/rating/RateAppAdvancedSettings.h"
#include "toolkit/ui/rating/RateAppButton.h"
#include "toolkit/ui/settings/HighFPSSettingsView.h"
#include "toolkit/ui/settings/OpenSettings.h"
#include "toolkit/ui/settings/SettingsCustomization.h"
#include "toolkit/ui/settings/SettingsWindow.h"
#include "toolkit/ui/share/ShareButton.h"
#include "toolkit/ui/share/ShareSettings.h"
#include "toolkit/ui/tweens/TransformTweens.h"
#include "toolkit/ui/tweens/TweenColor.h"
#include "toolkit/ui/tweens/TweenInTime.h"
#include "toolkit/ui/tweens/TweenShake.h"
#include "toolkit/ui/vendors/ABTestsConfig.h"
#include "toolkit/ui/vendors/AdNativeWindows.h"
#include "toolkit/ui/vendors/AdViews.h"
#include "toolkit/ui/vendors/AdsManager.h"
#include "toolkit/ui/vendors/AnalyticsEventManager.h"
#include "toolkit/ui/vendors/AudioSettingsViews.h"
#include "toolkit/ui/vendors/IntegrationManagers.h"
#include "toolkit/ui/vendors/MaxSDKSettings.h"
#include "toolkit/ui/vendors/PurchasableProductView.h"
#include "toolkit/ui/vendors/VendorSettings.h"
#include "toolkit/ui/widgets/ButtonScale.h"
#include "toolkit/ui/widgets/MultiplierButtonView.h"
#include "toolkit/ui/widgets/OVTButton.h"
#include "toolkit/ui/widgets/RadioButtons.h"
#include "toolkit/ui/widgets/TabView.h"
#include "toolkit/ui/widgets/ToggleView.h"
#include "toolkit/ui/windows/MessageWindow.h"
#include "toolkit/ui/windows/MessageWindowCustomization.h"
#include "toolkit/ui/windows/OpenWindowButton.h"
#include "toolkit/ui/windows/Window.h"
#include "toolkit/ui/windows/WindowCustomization.h"
#include "toolkit/ui/windows/WindowOrientation.h"
#include "toolkit/ui/windows/Windows.h"
#include "toolkit/ui/windows/YesNoWindow.h"

namespace OrvantaTools {

// The using directive is needed because the types live in two namespaces: `VFXPool` is in
// `OrvantaTools`, `GDPRView` in `OrvantaTools::UI`. It does not open further nested namespaces, so
// names from `Share`, `PushNotifications` and `Audio` keep their prefix.
void AddUITypes(CodeModule& module) {
    using namespace UI;
    module.Add<WindowOrientation, Window, Windows, MessageWindow, YesNoWindow, WindowCustomization,
               MessageWindowCustomization, MessageWindowSettings, OpenWindowButton>();
    module.Add<NativeWindow, AwaitableNativeWindow, SpendMoneyNativeWindow, Share::ShareNativeWindow,
               PushNotifications::AskPermissionNativeWindow, RateAppNativeWindow>();
    // `Audio::HighFPSSettingsView` is grouped with the settings window despite its namespace; the
    // other `Audio` views have a group of their own further down.
    module.Add<SettingsWindow, SettingsWindowPrefabSettings, SettingsModuleSettings, SettingsCustomization,
               OpenSettings, Audio::HighFPSSettingsView>();
    // `GDPRWindow` adds no members to `Window`. It exists as a distinct type that
    // `GDPRWindowPrefabSettings` can name, while the behaviour of its buttons is in `GDPRView`.
    module.Add<GDPRWindow, GDPRWindowPrefabSettings, GDPRSettings, GDPRView>();
    module.Add<RateAppButton, DoYouLikeOurGameWindow, MessageToDevelopersWindow, DoYouLikeOurGameSettings,
               MessageToDevelopersSettings, RateAppAdvancedSettings>();
    module.Add<ToggleView, TabView, OVTButton, ButtonScale, RadioButtons, MultiplierButtonView>();
    module.Add<FillParentRect, FillParentRectAlways, ScreenMargins, ScreenSettings, SafeRect, NotchRect,
               TopShiftForNotch, DisablableLayoutElement, NestedLayoutsUpdater, OrientationFromRect,
               ScaleDownToFitInParent>();
    // The class `UI` has to be written in full. With the using directive above, a plain `UI` could
    // mean either the namespace `OrvantaTools::UI` or the class of that name inside it, and the
    // compiler would reject it as ambiguous.
    module.Add<TouchesManager, TouchesView, TouchView, TouchSettings, Joystick, OrvantaTools::UI::UI,
               UIUnderPos>();
    module.Add<TweenInTime, TweenColor, TweenRotation, TweenScale, TransformRotation, TweenShake>();
    // `Outlinable` is the component here. The record of the same name inside `OutlinableSettings`
    // is not listed, because `OutlinableSettings::Describe` brings it in through `Nested`.
    module.Add<VFXPool, VFXView, Outlinable, OutlinableSettings, AnimatedEffect, FadeText,
               InfoNotificationView, InfoNotificationSettings>();
    // From here to the end the groups repeat those of `AddServiceTypes` in the same order, with a
    // few types more, such as `HapticType` in this one. Keep the two in step.
    module.Add<HapticType, HapticSettings, HapticSettingsView, HapticSettingsDisableOnOldView>();
    module.Add<PushNotifications::LocalNotifications, PushNotifications::PushNotificationsManager>();
    module.Add<ShareSettings, ShareButton>();
    module.Add<AppLovinManager, MaxSDKManager, AppsFlyerManager, FBManager, FlurryManager, GAManager,
               GooglePlayGamesManager>();
    // `ConscentAppliementOption` and `Mediations` are added here but not by `AddServiceTypes`.
    module.Add<AppsFlyerSettings, FBSettings, FlurrySettings, GoogleMobileAdsModuleSettings, MaxSDKSettings,
               ConscentAppliementOption, Mediations>();
    // `AdType` and `PurchasableProductView` are likewise only in this list.
    module.Add<AdType, AdsManager, WatchAdButtonView, X1X3EarningView, PurchasableProductView>();
    module.Add<VideoAdNativeWindow, InterstitialNativeWindow, RewardedNativeWindow>();
    module.Add<Audio::AudioSettingsView, Audio::MusicSettingsView, Audio::SoundSettingsView>();
    module.Add<AnalyticsEventManager, ABTestsConfig>();
    module.Add<Language, LocalizationSettings, WithLocalizationCallbackInRuntime, LocalizableView,
               LanguageButton, SwitchLanguagesView, LocalizableFontView>();
    module.Add<CrossMarketingConfig, CrossMarketingShowSettings, CrossMarketingView>();
}

} // namespace OrvantaTools
