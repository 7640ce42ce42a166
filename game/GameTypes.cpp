/*
 * Registers the game's types with a code module, in two runs that are started separately.
 * AddMarloxTypes goes through the flow, skin and window helpers and then calls on the board and
 * spare lists, while AddBaseHCTypes adds the shared layer and calls on the look list. The
 * functions keep no state, so what they decide is which types go in and in what sequence. A type
 * inserted or moved in the middle shifts the place of those behind it in the run.
 */
#include "game/GameTypes.h"

#include "game/board/BoardTypes.h"
#include "game/debug/MarloxDebugPanelTab.h"
#include "game/debug/ThemesDebugPanelTab.h"
#include "game/flow/GameSettings.h"
#include "game/flow/MarloxCoreGameManager.h"
#include "game/flow/MarloxCoreGameView.h"
#include "game/flow/MarloxGameTime.h"
#include "game/flow/MarloxRateAppController.h"
#include "game/flow/MarloxRoot.h"
#include "game/flow/ads/AdViews.h"
#include "game/flow/ads/BaseHCMainSDKManager.h"
#include "game/flow/ads/MarloxServices.h"
#include "game/flow/analytics/AnalyticsEvents.h"
#include "game/flow/analytics/BaseHCAnalyticsManager.h"
#include "game/flow/analytics/HCAnalyticsManager.h"
#include "game/flow/levels/MarloxLevelsController.h"
#include "game/flow/levels/MarloxLevelsView.h"
#include "game/flow/loading/Loader.h"
#include "game/flow/loading/LoadingProgressBar.h"
#include "game/flow/money/MarloxMoneyConfig.h"
#include "game/flow/money/MarloxMoneyController.h"
#include "game/flow/money/MarloxMoneyView.h"
#include "game/look/CameraSwitch.h"
#include "game/look/LookTypes.h"
#include "game/look/MarloxGeneralConfig.h"
#include "game/skins/BaseHCSkinController.h"
#include "game/skins/BaseHCSkinViewConfig.h"
#include "game/skins/MarloxTemplateSkinController.h"
#include "game/skins/gifts/BaseHCGiftSkinProgressionController.h"
#include "game/skins/gifts/MarloxGiftProgression.h"
#include "game/skins/gifts/MarloxGiftProgressionController.h"
#include "game/skins/shop/MarloxSkinItemView.h"
#include "game/skins/shop/MarloxSkinsWindow.h"
#include "game/skins/shop/SkinTabContents.h"
#include "game/skins/shop/StoreTab.h"
#include "game/spare/SpareTypes.h"
#include "game/windows/BaseHCLevelRewardView.h"
#include "game/windows/CoreDebugButtons.h"
#include "game/windows/CoreGameStub.h"
#include "game/windows/MarloxLoseLevelWindow.h"
#include "game/windows/MarloxMainMenuWindow.h"
#include "game/windows/MarloxOfferWindow.h"
#include "game/windows/MarloxRateUsWindow.h"
#include "game/windows/MarloxSetingsWindow.h"
#include "game/windows/MarloxWindow.h"
#include "game/windows/MarloxWindows.h"
#include "game/windows/WindowStack.h"
#include "game/windows/effects/BaseHCEffectsList.h"
#include "game/windows/effects/EffectsManager.h"
#include "game/windows/effects/Entrance.h"
#include "game/windows/effects/OVXMoneySoakEffect.h"
#include "game/windows/win/BaseHCSubWindows.h"
#include "game/windows/win/MarloxWinLevelRewardSubWindow.h"
#include "game/windows/win/MarloxWinLevelWindow.h"
#include "game/windows/win/WinStars.h"

namespace Marlox {
namespace {

// The six lists hold 5, 6, 5, 4, 5 and 3 types, so 28 come before the first skin type. Cutting a
// list in two leaves the sequence as it was; swapping two lists does not.
void AddFlowTypes(CodeModule& module) {
    module.Add<MarloxGameTime, MarloxLevelsController, MarloxMoneyController, MarloxRateAppController,
               RateAppData>();
    module.Add<MarloxRoot, Unpauser, MarloxCoreGameManager, MarloxCoreGameView, MarloxUIView, GameSettings>();
    module.Add<MarloxLevelsView, MarloxLevelView, MarloxMoneyView, MarloxMoneyConfig, MarloxGeneralConfig>();
    module.Add<AnalyticsEvents, ZentraAnalyticsWrapper, HCAnalyticsManager, CountersType>();
    module.Add<MarloxOVXMainSDKManager, MarloxAdBlockerHandler, MarloxAdsManager, MarloxIAPManager,
               HC::NoTouchInterstitialDetector>();
    module.Add<Loader, LoadingProgressBar, LoaderAnim>();
}

// Adds 17 types behind the 28 of the flow, which makes MarloxGiftProgressionController the 29th.
// UI is opened inside the function, so its names stay out of the rest of the namespace.
void AddSkinTypes(CodeModule& module) {
    using namespace UI;
    module.Add<MarloxGiftProgressionController, MarloxGiftProgressionRewardsConfig, MarloxGiftProgression,
               MarloxGiftSkinProgression>();
    module.Add<MarloxTemplateSkinController, HCTemplateSkin, HCTemplateSkinsTag, MarloxTemplateSkinViewConfig,
               MarloxSkinViewConfigs, SkinLockType>();
    module.Add<MarloxSkinsWindow, StoreTab, TabContents, SkinTabContents, SkinTabContents_Template,
               MarloxSkinItemView, MarloxSkinItemView_Template>();
}

// Adds 19 types, at places 46 to 64 of the run.
void AddWindowTypes(CodeModule& module) {
    using namespace UI;
    module.Add<MarloxWindow, MarloxWindows, MarloxMainMenuWindow, PointerDownTransfer>();
    module.Add<MarloxWinLevelWindow, MarloxWinLevelRewardSubWindow, WinStars, MarloxLoseLevelWindow>();
    module
        .Add<MarloxSetingsWindow, MarloxOpenSettinsButton, MarloxRateUsWindow, RateStar, MarloxOfferWindow>();
    module.Add<CoreDebugButtons, CoreGameStub>();
    module.Add<OVXMoneySoakEffect, Entrance, EffectsManager, EffectsList>();
}

} // namespace

void AddMarloxTypes(CodeModule& module) {
    AddFlowTypes(module);
    AddSkinTypes(module);
    AddWindowTypes(module);
    AddBoardTypes(module);
    // The board's 14 types take places 65 to 78, so CameraSwitch is 79th and MarloxDebugPanelTab
    // 80th. They go in before the spare types, and a type added to the board's list moves both of
    // them.
    module.Add<CameraSwitch, MarloxDebugPanelTab>();
    AddSpareTypes(module);
}

} // namespace Marlox

namespace BaseHC {

// Belongs to BaseHC but needs two types from Marlox. They are brought in by name, because the
// using directives in Game.h open BaseHC to Marlox and not the other way round.
void AddBaseHCTypes(CodeModule& module) {
    using Marlox::HCTemplateSkin, Marlox::HCTemplateSkinsTag;
    // The instance of the class template goes in through AddDefinitionOf, ahead of the plain class
    // in the next list. The skin controller below follows the same pattern with the same tag and
    // skin types, so a change of either type concerns both calls.
    module.AddDefinitionOf<BaseHCGiftSkinProgressionControllerOf<HCTemplateSkinsTag, HCTemplateSkin>>();
    module.Add<BaseHCGiftSkinProgressionController, WinProgressTarget, SkinProgressiveLock>();
    module.AddDefinitionOf<BaseHCSkinControllerOf<HCTemplateSkinsTag, HCTemplateSkin>>();
    module.Add<BaseHCSkinController, ActiveSkinId, SkinId, SkinOwned, SkinForAd, SkinLocked,
               SkinNotShownAvailable>();
    module.Add<BaseHCItemViewConfig, BaseHCSkinViewConfig>();
    module.Add<BaseHCMainSDKManager, AdPlacement, AdBlockerHandler, BannerOffsetHandler, NoAdsView,
               LoadingIcon, BaseHCAnalyticsManager>();
    module.Add<BaseHCSubWindows, BaseHCLevelRewardView, BaseHCEffect, BaseHCEffectsList>();
    // The look types go in at this point of the run, which leaves ThemesDebugPanelTab as its last
    // entry.
    AddLookTypes(module);
    module.Add<ThemesDebugPanelTab>();
}

} // namespace BaseHC
