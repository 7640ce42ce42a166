/*
 * Passes the start and end of a level to the systems that take part in it. OnStarted sets up the
 * camera for touches and the optional guides; DoPlay starts the level, and DoWin or DoLose ends
 * it. Both endings first stop the drag demonstration, then record the coins, tell the level
 * controller and report to analytics.
 */
#include "game/flow/MarloxCoreGameManager.h"

#include "engine/platform/Input.h"
#include "engine/render/renderers/WorldText.h"
#include "game/board/SoundManager.h"
#include "game/board/VoxelCamera.h"
#include "game/board/VoxelModel.h"
#include "game/board/VoxelTutorial.h"
#include "game/board/VoxelTutorialSimple.h"
#include "game/flow/analytics/AnalyticsEvents.h"
#include "game/flow/levels/MarloxLevelsController.h"
#include "game/look/CameraSwitch.h"
#include "toolkit/ui/input/TouchesManager.h"

namespace Marlox {

void MarloxCoreGameManager::OnStarted() {
    TouchesManager::instance()->worldCamera = CameraSwitch::instance()->Camera();
    if (showTutorial)
        VoxelCamera::insatcne()->BeginShowTutorial();
    // The two-tap guide begins with the scene, whereas the drag demonstration waits for DoPlay.
    if (voxelTutorial)
        voxelTutorial->BeginTutorial();
}

void MarloxCoreGameManager::DoPlay() {
    if (voxelTutorialSimple)
        voxelTutorialSimple->BeginTutorial();
    // The level controller plays before the events are raised, because LevelStarted carries the
    // index of the level it has started.
    LevelsController()->Play();
    if (const Ref<VoxelModel> model = VoxelModel::instance()) // The debug panel can switch the level off.
        model->BeginSwapModel();
    AnalyticsEvents::instance()->GameplayStarted.Raise(this);
    AnalyticsEvents::instance()->LevelStarted.Raise(this, LevelsController()->StartedLevelIndex());
}

void MarloxCoreGameManager::DoWin() {
    TryStopTutorial();
    // The reward is read before the controller's DoWin, which moves on to the next level;
    // afterwards it could belong to that one.
    winMoney_ = LevelsController()->levelWinMoney();
    LevelsController()->DoWin();
    SoundManager::instance()->PlaySound(SoundID::Win);
    AnalyticsEvents::instance()->LevelCompleted.Raise(this);
}

void MarloxCoreGameManager::DoLose() {
    TryStopTutorial();
    // Clears the coins of an earlier win, which would otherwise still be on show after this loss.
    winMoney_ = 0;
    LevelsController()->DoLose();
    // Every loss is reported with this one reason.
    AnalyticsEvents::instance()->LevelFailed.Raise(this, "Died");
}

// The demonstration is optional, and stopping it when it never began does nothing.
void MarloxCoreGameManager::TryStopTutorial() {
    if (voxelTutorialSimple)
        voxelTutorialSimple->StopTutorial();
}

void MarloxCoreGameManager::OnFrame() {
    if (Input::WasPressed(Key::W))
        DoWin();
    if (Input::WasPressed(Key::D))
        LevelsController()->DebugChangeLocation(LevelsController()->nextLocationInd());
}

void MarloxCoreGameManager::Describe(TypeBuilder<MarloxCoreGameManager>& type) {
    type.Base<ComponentHasInstance>()
        .Field("showTutorial", &MarloxCoreGameManager::showTutorial)
        .Field("voxelTutorial", &MarloxCoreGameManager::voxelTutorial)
        .Field("voxelTutorialSimple", &MarloxCoreGameManager::voxelTutorialSimple)
        .Field("wrongSideText", &MarloxCoreGameManager::wrongSideText)
        .Property("WinMoney", &MarloxCoreGameManager::WinMoney)
        .Property("MoveCount", &MarloxCoreGameManager::MoveCount);
}

} // namespace Marlox
