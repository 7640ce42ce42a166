#pragma once

#include "toolkit/ECSGame/levels/Level.h"
#include "toolkit/ECSGame/locations/LocationsController.h"
#include "toolkit/ECSGame/locations/LocationsView.h"

namespace OrvantaTools::ECSGame {

/// The state machine of locations that are played, won and lost. A call from a state that does not allow it
/// does nothing.
class WinnableLocationsController : public Locations::LocationsController, public Locations::ILocationSet {
public:
    struct WinLose {
        bool win = false;
        bool lose = false; ///< Counts when both hold.
    };

    Level data() const;
    Level::State state() const { return data().state; }
    bool isPlaying() const { return state() == Level::State::playing; }
    int levelsPlayed() const { return data().levelsPlayed; }
    Ref<Locations::LocationsView> view() const { return Locations::LocationsView::instance(); }
    float levelWinX3Chance() const { return 0; }

    /// The location is set, and broadcast, before the level state exists.
    void InitDefault() override;
    void OnInited() override;
    int locationsCount() const override { return view()->locationsCount(); }
    bool canChangePrivate() const override { return false; }
    void OnLocationSet(int) override {}

    virtual int winStarsCount() const = 0;
    /// Coins for winning the current level.
    virtual int levelWinMoney() const = 0;

    /// From any state.
    virtual void GoToMenu();
    /// From the menu.
    virtual void Play();
    /// Both from play.
    virtual void DoWin();
    virtual void DoLose();
    /// From a loss back to play.
    virtual void ContinueAfterLose();

    void DebugWin() { DoWin(); }
    void DebugLose() { DoLose(); }
    /// Starts a soaked reward of that many times `levelWinMoney`.
    void GiveWinMoney(int multiplier);

    static void Describe(TypeBuilder<WinnableLocationsController>& type);

protected:
    void OnUpdate() override { UpdateWinLose(); }
    void UpdateWinLose();
    /// Asked on every tick during play.
    virtual WinLose CheckWinLose() = 0;
    virtual void OnWin() {}
    virtual void OnLose() {}
    virtual void OnMatchLeft() { CallLocationLeave(); }

    void CallLocationPlay();
    void CallLocationLeave();

private:
    /// False when the state is not `from`. A change to a win or a loss counts the level as played.
    bool TryChangeState(Level::State from, Level::State to);
};

} // namespace OrvantaTools::ECSGame
