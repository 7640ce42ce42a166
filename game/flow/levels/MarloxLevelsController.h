#pragma once

#include "game/Game.h"
#include "toolkit/ECSGame/levels/LevelBasedController.h"

namespace Marlox {

class MarloxMoneyConfig;

/// The game's levels. The saved location index is the next level to play, and a win moves it on at once.
/// Nothing is polled: the state changes only through the operations here.
class MarloxLevelsController : public LevelBasedController {
public:
    Event<> Won;
    Event<> Lost;

    /// The level that the menu shows or that is being played; after a win, still the level that was won.
    int StartedLevelIndex() const { return startedLevelIndex_; }
    bool LastGameIsWin() const { return lastGameIsWin_; }
    static Ref<MarloxMoneyConfig> moneyConfig();

    void OnInited() override;
    bool canChangePrivate() const override { return true; }
    /// Goes back to the menu of the started level, which takes back the advance of a win.
    void RestartLocation() override;
    /// Shows that level with its menu.
    void DebugChangeLocation(int newLocationInd) override;
    int winStarsCount() const override { return 3; }
    void GoToMenu() override;
    /// Moves the location index on in every state; only a level in play is won.
    void DoWin() override;
    void DoLose() override;
    /// The reward of the started level. Each call draws it anew, within 5 % of the part that grows with
    /// levels.
    int levelWinMoney() const override;

    using LevelBasedController::ChangeLocation;
    void ChangeLocation(int offset);
    void ResetValues();

protected:
    void OnUpdate() override {}
    WinLose CheckWinLose() override { return {}; }

private:
    void EndLevel(Level::State result);

    int startedLevelIndex_ = 0;
    bool lastGameIsWin_ = false;
};

} // namespace Marlox
