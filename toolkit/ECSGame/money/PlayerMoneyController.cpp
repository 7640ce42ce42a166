/*
 * Keeps the soft money on the player entity: `AddMoney` applies the running multipliers to what is
 * earned, and `PayMoney` announces a payment before taking it. `OnUpdate` first measures the
 * income rate from a sliding history of regular earnings, then moves soaked rewards through their
 * states and pays them in chunks through `AddMoney`. Multipliers and rewards sit on entities of
 * their own, each timed by a `DurableProcess`. The player entity has to exist before the money can
 * be added to it.
 */
#include "toolkit/ECSGame/money/PlayerMoneyController.h"

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/locations/LocationsController.h"
#include "toolkit/ECSGame/money/MoneySoakEffect.h"
#include "toolkit/ECSGame/money/PlayerController.h"
#include "toolkit/ECSGame/time/DurableProcess.h"
#include "toolkit/ECSGame/time/GameTime.h"

#include <algorithm>

namespace OrvantaTools::ECSGame::Player::Money {

namespace {

void ModifyMoney(auto change) {
    ECSUtils::ModifyComponent<PlayerMoney>(PlayerController::entity(), change);
}

} // namespace

void PlayerMoneyController::Describe(TypeBuilder<PlayerMoneyController>& type) {
    // `InitDefault` needs the entity that `PlayerController` creates, so that controller has to
    // come first.
    type.Base<Controller>().Attribute(UpdateAfter{&TypeOf<PlayerController>()});
}

std::deque<PlayerMoneyController::RegularIncomeHistoryItem>& PlayerMoneyController::currSessionHistory() {
    static PerRun<std::deque<RegularIncomeHistoryItem>> history;
    return *history;
}

PlayerMoney PlayerMoneyController::GetData() {
    return ECSUtils::Get<PlayerMoney>(PlayerController::entity());
}

void PlayerMoneyController::SetStartMoney(double amount) {
    ModifyMoney([&](PlayerMoney& money) { money.amount = amount; });
}

void PlayerMoneyController::InitDefault() {
    ECSUtils::AddComponent(PlayerController::entity(), PlayerMoney{});
}

void PlayerMoneyController::OnInited() {
    instance_ = this;
    currSessionHistory().clear();
    // The history starts as if the current balance had been earned over its length. With the
    // default 30 s and 10 s, a balance of 600 becomes three entries of 200, aged 0, 10 and 20
    // seconds. The floor of 1 keeps the divisions below valid when the ratio rounds to 0.
    const int count = std::max(1, RoundToInt(HistoryLength() / IncomeUpdateInterval()));
    for (int i = 0; i < count; ++i) {
        const float age = static_cast<float>(i) / static_cast<float>(count) * HistoryLength();
        currSessionHistory().push_back({GameTime::time() - age, amount() / count});
    }
}

void PlayerMoneyController::AddMoney(double income, bool regular) {
    // Reading the multiplier can remove entities that have run out, so it is done before the money
    // component is being changed. The history receives the multiplied amount, and the income rate
    // therefore includes boosts.
    const double added = incomeMultiplier() * income;
    ModifyMoney([&](PlayerMoney& money) { money.amount += added; });
    if (regular)
        currSessionHistory().push_back({GameTime::time(), added});
}

void PlayerMoneyController::PayMoney(double pay, const std::string& reason) {
    // Raised before the balance is read for the change, so that what a handler earns or pays is not undone.
    onMoneySpent.Raise(pay, amount(), reason);
    ModifyMoney([&](PlayerMoney& money) { money.amount -= pay; });
}

void PlayerMoneyController::DebugMultiply(double multiplier) {
    ModifyMoney([&](PlayerMoney& money) { money.amount = money.amount > 0 ? money.amount * multiplier : 1; });
}

Entity PlayerMoneyController::AddMultiplier(double multiplier, float duration) {
    return ECSUtils::CreateEntity(IncomeMultiplier{multiplier}, DurableProcess::Create(duration, 0, true));
}

PlayerMoneyController::MultiplierDuration PlayerMoneyController::GetIncomeMultiplierDuration() {
    // The defaults are neutral for a product and a minimum. A multiplier of 2 with 30 s left and
    // one of 3 with 10 s left give 6 and 10 s; once the second has run out, the result is 2 and 20
    // s.
    MultiplierDuration running;
    for (const Entity e : ECSUtils::Query<IncomeMultiplier, DurableProcess>()) {
        const auto process = ECSUtils::Get<DurableProcess>(e);
        if (process.finished()) {
            ECSUtils::RemoveEntity(e);
            continue;
        }
        running.multiplier *= ECSUtils::Get<IncomeMultiplier>(e).multiplier;
        running.remaining = std::min(running.remaining, process.remaining());
    }
    return running;
}

void PlayerMoneyController::OnUpdate() {
    UpdateIncome();
    UpdateSoaking();
}

void PlayerMoneyController::UpdateIncome() {
    auto& history = currSessionHistory();
    while (!history.empty() && history.front().time + HistoryLength() < GameTime::time())
        history.pop_front();

    for (const Entity e : ECSUtils::Query<PlayerMoney>()) {
        ECSUtils::ModifyComponent<PlayerMoney>(e, [&](PlayerMoney& money) {
            // A new component starts at 0, so its rate is measured on the first update and from
            // then on once per interval.
            money.remainingToUpdate -= deltaTime();
            if (money.remainingToUpdate > 0)
                return;
            double earned = 0;
            for (const RegularIncomeHistoryItem& item : history)
                earned += item.amount;
            // Scales the sum to a minute: 50 earned in a history of 30 s gives 100 per minute. A
            // history without length gives 0 instead of a division by zero.
            money.income = HistoryLength() > 0 ? earned * 60 / HistoryLength() : 0;
            money.remainingToUpdate = IncomeUpdateInterval();
        });
    }
}

void PlayerMoneyController::AddMoneySoaked(double income, double additionalMultiplier,
                                           CurrencyType currency) {
    const Ref<Locations::LocationsController> locations = Get<Locations::LocationsController>();
    // The factor only decides whether the reward is marked as a bonus. `totalIncome` is stored as
    // passed, because `AddMoney` applies the multipliers that run when each chunk is paid. An
    // income multiplier of 3 against a location multiplier of 3 gives 1, which is no bonus; the
    // margin of 0.001 absorbs rounding.
    const double factor =
        incomeMultiplier() * additionalMultiplier / (locations ? locations->multiplier() : 1);
    ECSUtils::CreateEntity(
        MoneySoaking{.currency = currency, .totalIncome = income, .bonus = factor > 1.001f},
        DurableProcess::Create(soakView()->explosionDuration));
}

bool PlayerMoneyController::shouldSoak() const {
    return ECSUtils::GetSingleEntity<MoneySoaking>(true) != Entity::Null;
}

Ref<MoneySoakEffect> PlayerMoneyController::soakView() const {
    return MoneySoakEffect::instance();
}

void PlayerMoneyController::UpdateSoaking() {
    for (const Entity e : ECSUtils::Query<MoneySoaking, DurableProcess>()) {
        // Ends the whole pass, so rewards that come later in the query wait until this one's
        // process is finished.
        if (ECSUtils::IsInProcess(e))
            return;
        AdvanceSoaking(e);
    }
}

void PlayerMoneyController::AdvanceSoaking(Entity e) {
    const Ref<MoneySoakEffect> effect = soakView();
    auto soaking = ECSUtils::Get<MoneySoaking>(e);
    auto process = ECSUtils::Get<DurableProcess>(e);
    if (soaking.state == MoneySoaking::State::Explosion) {
        // This delay and the first gap after it add up to one flight, so the first chunk falls due
        // as the first coin lands. With 10 coins and the default durations that is 0.13 s + 0.17 s
        // = 0.3 s.
        process = DurableProcess::Create(effect->particleFlyDuration - effect->timeBetweenParticlesLaunch());
        soaking.state = MoneySoaking::State::FirstAddingDelay;
    } else if (soaking.state == MoneySoaking::State::FirstAddingDelay) {
        process = DurableProcess::Create(effect->timeBetweenParticlesLaunch());
        soaking.state = MoneySoaking::State::AddingMoney;
    } else {
        // The count comes from a save, which another build may have made with more coins.
        const int chunk = std::max(0, std::min(soaking.moneyChunksCompleted, effect->particlesCount() - 1));
        // Hard money has no account to pay into, but its chunks are still counted so that the
        // reward comes to an end.
        if (soaking.currency == CurrencyType::Soft)
            AddMoney(GetMoneyAddedBefore(soaking, chunk + 1) - GetMoneyAddedBefore(soaking, chunk), false);
        // Written from the clamped value, so a count that is too high is corrected as well: a
        // saved 12 with 10 coins gives chunk 9, pays the last chunk and finishes at 10.
        soaking.moneyChunksCompleted = chunk + 1;
        // Returns before the writes below, which would otherwise address a removed entity.
        if (soaking.moneyChunksCompleted >= effect->particlesCount())
            return ECSUtils::RemoveEntity(e);
        // Restarts the same process, whose length is already the gap between two coins, for the
        // next chunk.
        process.elapsed = 0;
    }
    ECSUtils::Set(e, soaking);
    ECSUtils::Set(e, process);
}

// Rounds the running total and not each chunk, so the chunks are whole and add up to the rounded
// reward. 100 in three chunks has the totals 33, 67 and 100, which pays 33, 34 and 33 before
// multipliers.
double PlayerMoneyController::GetMoneyAddedBefore(const MoneySoaking& soaking, int chunk) const {
    return RoundHalfToEven(chunk * soaking.totalIncome / soakView()->particlesCount());
}

} // namespace OrvantaTools::ECSGame::Player::Money
