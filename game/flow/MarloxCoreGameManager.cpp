#include "game/flow/MarloxCoreGameManager.h"

#include "engine/platform/Input.h"
#include "engine/render/renderers/WorldText.h"
#include "game/flow/analytics/AnalyticsEvents.h"
#include "game/flow/levels/MarloxLevelsController.h"

namespace Marlox {

void MarloxCoreGameManager::DoPlay() {
    LevelsController()->Play();
    AnalyticsEvents::instance()->GameplayStarted.Raise(this);
    AnalyticsEvents::instance()->LevelStarted.Raise(this, LevelsController()->StartedLevelIndex());
}

void MarloxCoreGameManager::DoWin() {
    TryStopTutorial();
    winMoney_ = LevelsController()->levelWinMoney();
    LevelsController()->DoWin();
    AnalyticsEvents::instance()->LevelCompleted.Raise(this);
}

void MarloxCoreGameManager::DoLose() {
    TryStopTutorial();
    winMoney_ = 0;
    LevelsController()->DoLose();
    AnalyticsEvents::instance()->LevelFailed.Raise(this, "Died");
}

void MarloxCoreGameManager::TryStopTutorial() {}

void MarloxCoreGameManager::OnFrame() {
    if (Input::WasPressed(Key::W))
        DoWin();
    if (Input::WasPressed(Key::D))
        LevelsController()->DebugChangeLocation(LevelsController()->nextLocationInd());
}

void MarloxCoreGameManager::Describe(TypeBuilder<MarloxCoreGameManager>& type) {
    type.Base<ComponentHasInstance>()
        .Field("wrongSideText", &MarloxCoreGameManager::wrongSideText)
        .Property("WinMoney", &MarloxCoreGameManager::WinMoney)
        .Property("MoveCount", &MarloxCoreGameManager::MoveCount);
}

} // namespace Marlox
