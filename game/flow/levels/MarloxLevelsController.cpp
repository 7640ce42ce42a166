/*
 * Moves the game between menu, win and loss while keeping two indices apart: the saved location,
 * which a win advances, and the started level, which follows it only in GoToMenu(). Rewards and
 * restarts rely on the started level still being the one just played.
 */
#include "game/flow/levels/MarloxLevelsController.h"

#include "game/flow/levels/MarloxLevelsView.h"
#include "game/flow/money/MarloxMoneyConfig.h"
#include "game/windows/MarloxWindows.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/foundation/math/RandomDraws.h"

namespace Marlox {

Ref<MarloxMoneyConfig> MarloxLevelsController::moneyConfig() {
    return MarloxMoneyConfig::instance();
}

void MarloxLevelsController::OnInited() {
    ResetValues();
    LevelBasedController::OnInited();
    // No level has a negative index, so a save that holds one would leave nothing to play.
    if (currLocationInd() < 0)
        SetLocation(0);
    GoToMenu();
}

void MarloxLevelsController::RestartLocation() {
    LevelBasedController::RestartLocation();
    if (const Ref<MarloxLevelsView> levelsView = MarloxLevelsView::instance())
        levelsView->Reset();
    // The index must be put back before GoToMenu(), which copies it into startedLevelIndex_. After
    // a win of level 4 this returns from the next level to 4.
    SetLocation(startedLevelIndex_);
    GoToMenu();
}

void MarloxLevelsController::DebugChangeLocation(int newLocationInd) {
    LevelBasedController::DebugChangeLocation(newLocationInd);
    GoToMenu();
    UI::MarloxWindows::instance()->RestartLevel();
}

void MarloxLevelsController::GoToMenu() {
    LevelBasedController::GoToMenu();
    startedLevelIndex_ = currLocationInd();
}

void MarloxLevelsController::DoWin() {
    SetLocation(nextLocationInd());
    if (!isPlaying())
        return;
    // The result is stored before the event, so listeners of Won already see LastGameIsWin() as
    // true.
    EndLevel(Level::State::win);
    Won.Raise();
}

void MarloxLevelsController::DoLose() {
    if (!isPlaying())
        return;
    EndLevel(Level::State::lose);
    Lost.Raise();
}

int MarloxLevelsController::levelWinMoney() const {
    const Ref<MarloxMoneyConfig> config = moneyConfig();
    // With a base of 50, a coefficient of 10 and index 3, the product is 30, the draw gives 28.5
    // to 31.5, and the truncated total is 78 to 81. Index 0 pays exactly the base.
    const int product = SaturatingCast(static_cast<double>(config->levelWinMoneyCoef) * startedLevelIndex_);
    const float growth = Utils::Random(0.95f, 1.05f) * static_cast<float>(product);
    return SaturatingCast(config->levelWinMoneyBase + std::trunc(double{growth}));
}

void MarloxLevelsController::ChangeLocation(int offset) {
    // Summed as a double, so a large offset saturates instead of overflowing.
    SetLocation(SaturatingCast(static_cast<double>(currLocationInd()) + offset));
}

void MarloxLevelsController::ResetValues() {
    startedLevelIndex_ = 0;
    lastGameIsWin_ = false;
}

void MarloxLevelsController::EndLevel(Level::State result) {
    ECSUtils::ModifyComponent<Level>(e(), [=](Level& level) { level.state = result; });
    lastGameIsWin_ = result == Level::State::win;
}

} // namespace Marlox
