/*
 * Moves the `Level` component of the locations entity between menu, play, win and loss. During
 * play, each tick asks `CheckWinLose` for an outcome and passes it to `DoWin` or `DoLose`. State
 * changes go through `TryChangeState`, and a hook or broadcast follows only when the change was
 * made.
 */
#include "toolkit/ECSGame/levels/WinnableLocationsController.h"

#include "toolkit/ECSGame/Counting.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/money/PlayerMoneyController.h"

#include <utility>

namespace OrvantaTools::ECSGame {

using enum Level::State;

void WinnableLocationsController::Describe(TypeBuilder<WinnableLocationsController>& type) {
    type.Base<LocationsController>().Implements<ILocationSet>();
}

Level WinnableLocationsController::data() const {
    return ECSUtils::Get<Level>(e());
}

void WinnableLocationsController::InitDefault() {
    LocationsController::InitDefault();
    ECSUtils::AddComponent(e(), Level{});
}

void WinnableLocationsController::OnInited() {
    LocationsController::OnInited();
    data(); // A save without the level state must fail here, and not on every tick.
}

// Stores the new state before the caller runs its hook or broadcast, so receivers already see it.
// A second `DoWin` finds `win` instead of `playing` and neither counts the level nor calls `OnWin`
// again.
bool WinnableLocationsController::TryChangeState(Level::State from, Level::State to) {
    if (state() != from)
        return false;
    ECSUtils::ModifyComponent<Level>(e(), [to](Level& level) {
        level.state = to;
        if (to == win || to == lose)
            level.levelsPlayed = NextSaturated(level.levelsPlayed);
    });
    return true;
}

void WinnableLocationsController::GoToMenu() {
    // Read before the change, since afterwards the state is `inMenu` and no longer tells whether a
    // match was left. A call from the menu itself therefore does not reach `OnMatchLeft`.
    const Level::State before = state();
    TryChangeState(before, inMenu);
    if (before == playing || before == win || before == lose)
        OnMatchLeft();
}

void WinnableLocationsController::Play() {
    if (TryChangeState(inMenu, playing))
        CallLocationPlay();
}

void WinnableLocationsController::DoWin() {
    if (TryChangeState(playing, win))
        OnWin();
}

void WinnableLocationsController::DoLose() {
    if (TryChangeState(playing, lose))
        OnLose();
}

// Resumes without `CallLocationPlay`, so receivers are not told of a new start. A level that is
// lost, continued and then won adds two to `levelsPlayed`.
void WinnableLocationsController::ContinueAfterLose() {
    TryChangeState(lose, playing);
}

void WinnableLocationsController::UpdateWinLose() {
    if (!isPlaying())
        return;
    if (const WinLose outcome = CheckWinLose(); outcome.lose)
        DoLose();
    else if (outcome.win)
        DoWin();
}

void WinnableLocationsController::GiveWinMoney(int multiplier) {
    using namespace Player::Money;
    // Converted before multiplying, so the product cannot overflow an int; 50 coins with a
    // multiplier of 3 give 150.
    Get<PlayerMoneyController>()->AddMoneySoaked(static_cast<double>(levelWinMoney()) * multiplier, 1,
                                                 CurrencyType::Soft);
}

void WinnableLocationsController::CallLocationPlay() {
    root()->TellControllersAndViews(&Locations::ILocationPlay::OnLocationPlay);
}

void WinnableLocationsController::CallLocationLeave() {
    root()->TellControllersAndViews(&Locations::ILocationLeave::OnLocationLeave);
}

} // namespace OrvantaTools::ECSGame
