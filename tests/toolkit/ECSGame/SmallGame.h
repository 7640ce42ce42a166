/*
 * Assembles a very small game from stock framework classes and gives tests a fixture that boots,
 * quits and restarts it. SetUp launches the game's scene, and the root opens the main menu once it
 * has started. Tests steer play through the outcome in Levels and read results through accessors
 * that look the controller up on each call, so they also serve after Relaunch.
 */
#pragma once

#include "tests/support/EngineTest.h"
#include "toolkit/ECSGame/ECSGameTypes.h"
#include "toolkit/ECSGame/levels/LevelBasedController.h"
#include "toolkit/ECSGame/levels/LevelsView.h"
#include "toolkit/ECSGame/levels/windows/MainMenuWindow.h"
#include "toolkit/ECSGame/money/PlayerMoneyController.h"
#include "toolkit/ECSGame/time/GameTimeController.h"
#include "toolkit/foundation/FoundationTypes.h"
#include "toolkit/ui/UITypes.h"

/// The least game that stands on the framework's stock controllers, views and windows.
namespace Small {

using namespace OrvantaTools;
using namespace OrvantaTools::ECSGame;

class Levels : public LevelBasedController {
public:
    WinLose outcome; ///< Reported once.

    int winStarsCount() const override { return 2; }
    int levelWinMoney() const override { return 100; }

protected:
    // The exchange leaves a default WinLose behind, so an outcome set by a test is seen by one
    // check and not again by the next.
    WinLose CheckWinLose() override { return std::exchange(outcome, {}); }
};

class Wallet : public Player::Money::PlayerMoneyController {};

class Calendar : public GameTimeController {
public:
    std::vector<std::pair<float, OfflineType>> gaps;

    void ApplyOfflineTime(float seconds, OfflineType type) override { gaps.emplace_back(seconds, type); }
};

class Stage : public LevelsView<LevelView> {};

class SmallRoot : public GameRootOf<SmallRoot> {
protected:
    void OnStarted() override { MainMenuWindow::Show(); }
};

class SmallGame : public EngineTest {
protected:
    void AddTypes(CodeModule& module) override {
        module.Add<Levels, Wallet, Calendar, Stage, SmallRoot>();
        AddFoundationTypes(module);
        AddUITypes(module);
        AddECSGameTypes(module);
    }
    void SetUp() override { Launch(); }

    void Launch() {
        Boot();
        Scenes::LoadNow("SmallGame");
        Frames(2);
    }
    /// Quits, which saves, and comes back after that much wall-clock time.
    void Relaunch(double seconds = 0) {
        host->Quit();
        // The clock moves after the quit and before the launch, so the time counts as spent with
        // the app closed.
        platform.clock().Advance(seconds);
        Launch();
    }

    static Ref<Levels> levels() { return Controller::Get<Levels>(); }
    static Ref<Wallet> wallet() { return Controller::Get<Wallet>(); }
    static Ref<Calendar> calendar() { return Controller::Get<Calendar>(); }
};

} // namespace Small
