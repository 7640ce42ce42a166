/*
 * Measures online and offline time with one entity that holds the last wall-clock timestamp and
 * both totals. InitDefault creates it unstamped; the initial pass and every later update then go
 * through UpdateTime, which compares the clock with the stamp, reports a gap to the receivers
 * through the root, and stamps again.
 */
#include "toolkit/ECSGame/time/GameTimeController.h"

#include "engine/platform/Platform.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/money/PlayerMoneyController.h"
#include "toolkit/ECSGame/time/GameTime.h"

#include <algorithm>

namespace OrvantaTools::ECSGame {

namespace {

/// A saved timestamp can be anything. One before year 1 counts as that year, which keeps the difference in
/// range.
float SecondsBetween(std::int64_t then, std::int64_t now) {
    // The subtraction is done on integers, because a float cannot hold full tick counts exactly. A
    // difference of 30,000,000 ticks gives 3 seconds.
    return static_cast<float>(now - std::max<std::int64_t>(then, 0)) / WallTicks::period::den;
}

} // namespace

void GameTimeData::Describe(TypeBuilder<GameTimeData>& type) {
    type.Implements<IComponentData>()
        .Field("lastOnlineTimestamp", &GameTimeData::lastOnlineTimestamp)
        .Field("totalOnlineTime", &GameTimeData::totalOnlineTime)
        .Field("totalOfflineTime", &GameTimeData::totalOfflineTime);
}

void Describe(TypeBuilder<OfflineType>& type) {
    type.Value("AppOutOfFocus", OfflineType::AppOutOfFocus)
        .Value("AppClosed", OfflineType::AppClosed)
        .Value("FirstLaunch", OfflineType::FirstLaunch);
}

void GameTimeController::Describe(TypeBuilder<GameTimeController>& type) {
    type.Base<Controller>().Implements<IOfflineTimeReceiver>().Attribute(
        UpdateAfter{&TypeOf<Player::Money::PlayerMoneyController>()});
}

Entity GameTimeController::e() const {
    return ECSUtils::GetSingleEntity<GameTimeData>();
}

GameTimeData GameTimeController::data() const {
    return ECSUtils::Get<GameTimeData>(e());
}

void GameTimeController::InitDefault() {
    // The marker must be set explicitly: the field's default of 0 would read as a last visit in
    // year 1 and yield an enormous gap.
    ECSUtils::CreateEntity(GameTimeData{.lastOnlineTimestamp = GameTimeData::never});
}

void GameTimeController::UpdateTime(bool initing) {
    // This step counts as online time, and it is taken off the gap below so that it is not counted
    // twice.
    const float step = GameTime::deltaTime();
    ECSUtils::ModifyComponent<GameTimeData>(e(), [&](GameTimeData& data) {
        data.totalOnlineTime += step;
        totalTime_ = data.totalOnlineTime + data.totalOfflineTime;
        const std::int64_t now = TicksSinceYearOne(Platform::current().clock().utcNow());
        if (data.lastOnlineTimestamp == GameTimeData::never) {
            ApplyOfflineTimePrivate(0, OfflineType::FirstLaunch);
        } else if (const float gap = SecondsBetween(data.lastOnlineTimestamp, now) - step;
                   initing || gap > minOfflineSeconds()) {
            // With 5 seconds since the stamp and a step of 0.02, the gap is 4.98. At
            // initialisation any gap is accepted, even a tiny or negative one; while running it
            // must exceed the minimum.
            data.totalOfflineTime += gap;
            ApplyOfflineTimePrivate(gap, initing ? OfflineType::AppClosed : OfflineType::AppOutOfFocus);
        }
        // Stamped on every path, so the next gap starts here and a reported one is not reported
        // again.
        data.lastOnlineTimestamp = now;
    });
}

void GameTimeController::ApplyOfflineTimePrivate(float seconds, OfflineType type) {
    root()->TellControllers(&IOfflineTimeReceiver::ApplyOfflineTime, seconds, type);
}

} // namespace OrvantaTools::ECSGame
