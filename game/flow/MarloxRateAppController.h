#pragma once

#include "game/Game.h"
#include "toolkit/ECSGame/Controller.h"

namespace Marlox {

/// What is saved about the rate-us window.
struct RateAppData {
    int showTimes = 0;       ///< How often it was shown; 3 means never again.
    float lastShownTime = 0; ///< The game's total time, in seconds, at the last showing.

    static void Describe(TypeBuilder<RateAppData>& type);
};

/// Counts the showings of the rate-us window and knows when it is fair to ask again.
class MarloxRateAppController : public Controller {
public:
    void InitDefault() override;
    void OnInited() override;
    int updateEvery() const override { return 30; }

    /// True after a win, from five minutes of play on, at most three times and at most once a day.
    bool IsRateUsToShowPelion() const;
    bool ToShow() const { return false; }
    bool LastGameIsWin() const;
    /// Seconds, time away included.
    float timeFromLastShown() const;

    void IncrementShown();
    void NeverShowAgain();
    /// Sets the total time spent in the game.
    void SetDebugTime(int seconds);
};

} // namespace Marlox
