/*
 * Decides whether the rate-us window may be shown, from a single saved record and the game's
 * clocks. InitDefault and OnInited see to it that the record exists before anything reads it.
 * IncrementShown and NeverShowAgain change it, and IsRateUsToShowPelion weighs it against the last
 * result and the time played.
 */
#include "game/flow/MarloxRateAppController.h"

#include "game/flow/MarloxRoot.h"
#include "game/flow/levels/MarloxLevelsController.h"
#include "toolkit/ECSGame/Counting.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/time/GameTimeController.h"

namespace Marlox {
namespace {

constexpr int maxShowTimes = 3;
constexpr float minOnlineSeconds = 300;
constexpr float secondsBetweenShowings = 86400;

Entity DataEntity() {
    return ECSUtils::GetSingleEntity<RateAppData>(true);
}

RateAppData Data() {
    return ECSUtils::GetSingleComponentData<RateAppData>();
}

} // namespace

void RateAppData::Describe(TypeBuilder<RateAppData>& type) {
    type.Implements<IComponentData>()
        .Field("showTimes", &RateAppData::showTimes)
        .Field("lastShownTime", &RateAppData::lastShownTime);
}

void MarloxRateAppController::InitDefault() {
    Controller::InitDefault();
    ECSUtils::CreateEntity(RateAppData{});
}

void MarloxRateAppController::OnInited() {
    Controller::OnInited();
    // Covers a start in which no record was loaded or created; the check keeps it to a single one.
    if (!DataEntity())
        ECSUtils::CreateEntity(RateAppData{});
}

bool MarloxRateAppController::IsRateUsToShowPelion() const {
    // The first showing skips the day's wait, since `lastShownTime` is then still 0 and marks no
    // showing. After one at 1000 seconds of total time, the next is possible from 87400.
    return LastGameIsWin() && Data().showTimes < maxShowTimes &&
           Get<GameTimeController>()->totalOnlineTime() >= minOnlineSeconds &&
           (Data().showTimes <= 0 || timeFromLastShown() >= secondsBetweenShowings);
}

bool MarloxRateAppController::LastGameIsWin() const {
    return MarloxRoot::instance()->levels->LastGameIsWin();
}

float MarloxRateAppController::timeFromLastShown() const {
    return Get<GameTimeController>()->totalTime() - Data().lastShownTime;
}

void MarloxRateAppController::IncrementShown() {
    ECSUtils::ModifyComponent<RateAppData>(DataEntity(), [](RateAppData& data) {
        data.showTimes = NextSaturated(data.showTimes);
        data.lastShownTime = Get<GameTimeController>()->totalTime();
    });
}

void MarloxRateAppController::NeverShowAgain() {
    // A full count fails the `showTimes < maxShowTimes` test for good, so no separate flag is
    // needed.
    ECSUtils::ModifyComponent<RateAppData>(DataEntity(),
                                           [](RateAppData& data) { data.showTimes = maxShowTimes; });
}

void MarloxRateAppController::SetDebugTime(int seconds) {
    // Only the online time changes. The wait between showings runs on the total time and is not
    // shortened by this.
    ECSUtils::ModifyComponent<GameTimeData>(
        ECSUtils::GetSingleEntity<GameTimeData>(),
        [=](GameTimeData& data) { data.totalOnlineTime = static_cast<float>(seconds); });
}

} // namespace Marlox
