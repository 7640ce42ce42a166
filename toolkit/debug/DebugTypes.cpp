/*
 * Registers the debug tools with a code module, in one `Add` call for each group of related types.
 * The types are template arguments, so each must be declared by one of the headers above, and a
 * class that is renamed or removed has to be changed here as well or the build fails.
 */
#include "toolkit/debug/DebugTypes.h"

#include "engine/platform/Key.h"
#include "toolkit/debug/ChromaKey/ChromaKeyDebugView.h"
#include "toolkit/debug/ChromaKey/SceneDisablingView.h"
#include "toolkit/debug/ChromaKey/TransformView.h"
#include "toolkit/debug/config/ConfigDebugView.h"
#include "toolkit/debug/logs/LogEntryView.h"
#include "toolkit/debug/logs/LogsCapturer.h"
#include "toolkit/debug/logs/LogsDebugView.h"
#include "toolkit/debug/pages/BuildModesDebugView.h"
#include "toolkit/debug/pages/ECSCommonDebugView.h"
#include "toolkit/debug/pages/GameRootDebugView.h"
#include "toolkit/debug/pages/GameTimeDebugView.h"
#include "toolkit/debug/pages/HapticsDebugView.h"
#include "toolkit/debug/pages/IdleDebugViews.h"
#include "toolkit/debug/pages/LocationsDebugView.h"
#include "toolkit/debug/pages/PlayerMoneyDebugView.h"
#include "toolkit/debug/pages/ServiceDebugViews.h"
#include "toolkit/debug/panel/DebugMenuEditor.h"
#include "toolkit/debug/panel/DebugPanel.h"
#include "toolkit/debug/panel/DebugPanelItemView.h"
#include "toolkit/debug/panel/DebugPanelSettings.h"
#include "toolkit/debug/panel/DebugPanelTabView.h"
#include "toolkit/debug/panel/LanscapeDebugPanelView.h"
#include "toolkit/debug/panel/ModuleDebugPanel.h"
#include "toolkit/debug/panel/PasswordView.h"
#include "toolkit/debug/performance/PerformancePages.h"
#include "toolkit/debug/performance/budget/DebugPerformanceSettings.h"
#include "toolkit/debug/performance/budget/PerformanceBudgetManager.h"
#include "toolkit/debug/performance/budget/PerformanceTemplate.h"
#include "toolkit/debug/performance/views/ComponentSwitchViews.h"
#include "toolkit/debug/performance/views/DebugSleeps.h"
#include "toolkit/debug/performance/views/DisplayViews.h"
#include "toolkit/debug/performance/views/IntegerSettingViews.h"
#include "toolkit/debug/performance/views/LogicSwitchViews.h"
#include "toolkit/debug/performance/views/PerformanceBudgetDebugView.h"
#include "toolkit/debug/performance/views/PerformanceStatsView.h"
#include "toolkit/debug/performance/views/ShowFPS.h"
#include "toolkit/debug/switches/DebugDisablerToggleView.h"
#include "toolkit/debug/switches/DebugSceneObjectsDisabling.h"
#include "toolkit/debug/switches/DisablableSceneObject.h"
#include "toolkit/debug/widgets/DebugStopTime.h"
#include "toolkit/debug/widgets/DeviceViews.h"
#include "toolkit/debug/widgets/PlayPauseView.h"

namespace OrvantaTools {

// The caller owns the module; this only adds to it and keeps no state of its own.
void AddDebugTypes(CodeModule& module) {
    using namespace DebugTools;
    // `OVTModuleDebugPanel` belongs to this group, and pages of later groups, such as
    // `ConfigDebugView` and `ChromaKeyDebugView`, name it as their base when they describe
    // themselves. `LanscapeDebugPanelView` is spelled as the class is, so the two can only change
    // together.
    module.Add<DebugPanel, DebugPanelSettings, DebugPanelItemView, OVTModuleDebugPanel, ECSModuleDebugPanel,
               DebugPanelTabView, DebugPanelItemHeader, PasswordView, LanscapeDebugPanelView,
               DebugMenuEditor>();
    module
        .Add<PlayPauseView, DebugStopTime, DebugShowDeviceModel, DebugShowResolution, ResolutionsDropdown>();
    // `ConfigEditorFromComponent` stands here for the configuration editors. Its base,
    // `DebugPanelConfigEditor`, leaves `configInstance` pure virtual and so cannot be created by
    // itself.
    module.Add<ConfigDebugView, ConfigEditorFromComponent, ConfigEditorTemplates, DebugPanelBoolEditor,
               DebugPanelIntEditor, DebugPanelFloatEditor, DebugPanelDoubleEditor,
               DebugPanelParamEditorLabel>();
    module.Add<LogsCapturer, LogsDebugView, LogEntryView>();
    module.Add<DisablableSceneObject, DebugDisablerToggleView, DebugSceneObjectsDisabling>();
    module.Add<GameRootDebugView, GameTimeDebugView, LocationsDebugView, PlayerMoneyDebugView,
               ECSCommonDebugView, HapticsDebugView, BuildModesDebugView, InternetDebugView, TouchesDebugView,
               ShareDebugView, WindowsDebugView>();
    module.Add<BonusDebugView, HardCurrencyDebugView, PlayerLevelDebugView, TutorialDebugView,
               RateAppAdvancedDebugView, LocalizationDebugView, IAPDebugView, AdsDebugView>();
    module.Add<DebugPerformanceSettings, DebugPerformanceLocalSettings, PerformanceTemplateBudget,
               PerformanceTemplate, PerformanceBudgetManager, CPUTimeMeasuringFirstComponent,
               CPUTimeMeasuringLastComponent>();
    // `ResolutonView` too follows the spelling of its class.
    module.Add<PerformanceDebugView, TargetFrameRateDebugView, ShowFPS, PerformanceBudgetDebugView,
               PerformanceStatsView, DebugCamerasPerformance, DebugCanvasPerformance,
               DebugControllersPerformance, DebugComponentsPerformance, DebugSleeps, DebugSleepsView,
               TargetFrameRateView, ResolutonView, VSyncView, TargetFrameRateEditorDebug>();
    // These three sit in a namespace inside `DebugTools`, which the using directive above does not
    // open, so they need the prefix. They work as a set: the page refers to the browser, and the
    // browser makes its rows from a `TransformView` template.
    module.Add<ChromaKey::ChromaKeyDebugView, ChromaKey::SceneDisablingView, ChromaKey::TransformView>();
}

} // namespace OrvantaTools
