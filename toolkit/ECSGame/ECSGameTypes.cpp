/*
 * Enters the framework's classes, components and enums into the application's reflection module,
 * grouped by feature. Other code finds them there by base type instead of naming them: GameRoot
 * builds its controllers and view controllers from such a search, and WorldMetaDataUtils collects
 * the saveable components and buffer elements in the same way. The sequence of the calls is
 * therefore part of the program's behaviour.
 */
#include "toolkit/ECSGame/ECSGameTypes.h"

#include "toolkit/ECSGame/DataMigration/DataVersion.h"
#include "toolkit/ECSGame/DataMigration/MigrationSettings.h"
#include "toolkit/ECSGame/DataMigration/NewVersionWindow.h"
#include "toolkit/ECSGame/ids/IdsController.h"
#include "toolkit/ECSGame/ids/SerializableEntity.h"
#include "toolkit/ECSGame/levels/CoreGameView.h"
#include "toolkit/ECSGame/levels/LevelBasedController.h"
#include "toolkit/ECSGame/levels/LevelBasedView.h"
#include "toolkit/ECSGame/levels/LevelsView.h"
#include "toolkit/ECSGame/levels/windows/MainMenuWindow.h"
#include "toolkit/ECSGame/locations/ChangeLocationIco.h"
#include "toolkit/ECSGame/locations/LocationsViewController.h"
#include "toolkit/ECSGame/money/IncomeMultiplierView.h"
#include "toolkit/ECSGame/money/MoneySoakEffect.h"
#include "toolkit/ECSGame/money/PlayerController.h"
#include "toolkit/ECSGame/money/PlayerMoneyController.h"
#include "toolkit/ECSGame/money/PlayerMoneyView.h"
#include "toolkit/ECSGame/skins/SkinViewConfig.h"
#include "toolkit/ECSGame/skins/SkinViews.h"
#include "toolkit/ECSGame/skins/SkinWindows.h"
#include "toolkit/ECSGame/time/AnimationStoryboard.h"
#include "toolkit/ECSGame/time/DurableProcessSystem.h"
#include "toolkit/ECSGame/tutorial/TutorialSettings.h"
#include "toolkit/ECSGame/tutorial/TutorialViews.h"
#include "toolkit/ECSGame/views/EntityView.h"
#include "toolkit/ECSGame/views/OrientationView.h"

namespace OrvantaTools::ECSGame {

// A controller or component that neither this function nor another registration adds is invisible
// to those searches: GameRoot does not create the controller, and the component is missing from
// the saveable types. Put new types where their tick order or save order should be, and treat
// moving an existing one as a change of behaviour.
void AddECSGameTypes(CodeModule& module) {
    using namespace DataMigration;
    using namespace Locations;
    using namespace Player;
    using namespace Player::Money;
    using namespace Tutorial;

    // StringChar is the buffer element in which ECSUtils keeps an entity's text, so its
    // registration is what makes that text count as saveable.
    module.Add<GameRoot, GameRunningType, Controller, ViewControllerBase, StringChar>();
    // The class template is registered through one instantiation and by a call of its own, unlike
    // the ordinary classes around it.
    module.AddDefinitionOf<AbstractDurableProcessSystem<DurableProcess>>();
    module.Add<DurableProcess, DurableProcessSystem, Id, Ids, IdsController, SerializableEntity>();
    module.Add<GameTimeData, OfflineType, GameTimeController>();

    module.Add<Level, LevelBasedController, WinnableLocationsController>();
    module.Add<LevelView, LevelBasedView, CoreGameView, StarView, GainedRewardView>();
    module.Add<EndLevelWindow, LoseLevelWindow, WinLevelWindow, MainMenuWindow>();

    module.Add<IsPlayer, PlayerController>();
    module.Add<IncomeMultiplier, PlayerMoney, CurrencyType, MoneySoaking, PlayerMoneyController>();
    module
        .Add<PlayerCurrencyView, HardCurrencyView, PlayerMoneyView, IncomeMultiplierView, MoneySoakEffect>();

    module.Add<LocationsData, LocationsController, LocationsViewController, LocationsView, LocationView>();
    module.Add<ChangeLocationIco, ChangeLocationsWindow>();

    module.Add<DataVersion, MigrationSettings, NewVersionWindow, WhatsNewTemplate>();

    module.Add<EntityView, AnimationStoryboard, Iso::Orientation, Iso::OrientationView>();
    module.Add<SkinViewConfig, MoneySkinViewConfig, ProgressSkinViewConfig, MoneySkinsViewConfig,
               ProgressSkinsViewConfig>();
    module.Add<SkinItemView, SkinsTabView, MoneySkinTabView, ProgressSkinItemView, ProgressSkinTabView>();
    module.Add<RewardProgressWindow, UnlockProgressSkinWindow>();
    module.Add<Highlighter, TutorialButton, TutorialAssistantView, TutorialSettings>();
}

} // namespace OrvantaTools::ECSGame
