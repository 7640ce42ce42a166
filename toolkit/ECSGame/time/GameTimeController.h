#pragma once

#include "toolkit/ECSGame/Controller.h"

#include <cstdint>

namespace OrvantaTools::ECSGame {

struct GameTimeData {
    /// The timestamp before the first update.
    static constexpr std::int64_t never = -1;

    std::int64_t lastOnlineTimestamp = 0; ///< UTC ticks of 100 ns since the start of year 1.
    float totalOnlineTime = 0;            ///< Seconds of game time.
    float totalOfflineTime = 0;           ///< Seconds of wall-clock time.

    static void Describe(TypeBuilder<GameTimeData>& type);
};

enum class OfflineType {
    AppOutOfFocus, ///< A gap found while running.
    AppClosed,     ///< The gap since the last run.
    FirstLaunch,   ///< There was no earlier run.
};
void Describe(TypeBuilder<OfflineType>& type);

/// For controllers that want to know how long the player was away.
class IOfflineTimeReceiver {
public:
    virtual ~IOfflineTimeReceiver() = default;
    /// `seconds` is negative when the wall clock was set back between two runs.
    virtual void ApplyOfflineTime(float seconds, OfflineType type) = 0;
};

/// Accounts for the time spent in the game and away from it, and reports each gap to the receivers.
class GameTimeController : public Controller, public IOfflineTimeReceiver {
public:
    Entity e() const;
    GameTimeData data() const;
    float totalOnlineTime() const { return data().totalOnlineTime; }
    float totalOfflineTime() const { return data().totalOfflineTime; }
    /// Both together, as of the last update.
    float totalTime() const { return totalTime_; }

    void InitDefault() override;
    void OnInited() override { UpdateTime(true); }

    static void Describe(TypeBuilder<GameTimeController>& type);

protected:
    void OnUpdate() override { UpdateTime(false); }
    /// While running, only a longer gap counts.
    virtual float minOfflineSeconds() const { return 1; }

private:
    void UpdateTime(bool initing);
    void ApplyOfflineTimePrivate(float seconds, OfflineType type);

    float totalTime_ = 0;
};

} // namespace OrvantaTools::ECSGame
