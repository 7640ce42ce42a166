#pragma once

#include "engine/core/Event.h"
#include "toolkit/ECSGame/Controller.h"
#include "toolkit/ECSGame/money/PlayerMoney.h"

#include <deque>
#include <limits>
#include <string>

namespace OrvantaTools::ECSGame::Player::Money {

class MoneySoakEffect;

/// Earns and spends the player's soft money.
class PlayerMoneyController : public Controller {
public:
    struct RegularIncomeHistoryItem {
        float time = 0; ///< Game time.
        double amount = 0;
    };

    /// The running multipliers: their product, and the seconds until the first of them ends.
    struct MultiplierDuration {
        static constexpr float endless = std::numeric_limits<float>::max();

        double multiplier = 1;
        float remaining = endless;
    };

    /// The payment, the balance before it, and the reason.
    using OnMoneySpent = Event<double, double, const std::string&>;

    /// Raised before each payment.
    OnMoneySpent onMoneySpent;

    /// Set once the world is initialised.
    static Ref<PlayerMoneyController> instance() { return instance_; }
    /// The regular income of this run that still counts for `income`.
    static std::deque<RegularIncomeHistoryItem>& currSessionHistory();
    static PlayerMoney GetData();

    double amount() const { return GetData().amount; }
    double income() const { return GetData().income; }
    void SetStartMoney(double amount);

    void InitDefault() override;
    void OnInited() override;

    /// Adds `income` times `incomeMultiplier`. Regular income counts for the income rate.
    virtual void AddMoney(double income, bool regular);
    /// Never refuses: the balance may go below zero.
    virtual void PayMoney(double pay, const std::string& reason);
    /// A balance that is not positive becomes 1.
    virtual void DebugMultiply(double multiplier);
    void AddExpForMoney(double /*money*/) {}

    /// Multiplies all income for `duration` seconds, which also run while the player is away.
    virtual Entity AddMultiplier(double multiplier, float duration);
    virtual double incomeAdditionalMultiplier() const { return 1; }
    // These three remove the multipliers that have run out.
    double incomeMultiplier() { return incomeAdditionalMultiplier() * GetDurableIncomeMultiplier(); }
    double GetDurableIncomeMultiplier() { return GetIncomeMultiplierDuration().multiplier; }
    MultiplierDuration GetIncomeMultiplierDuration();

    /// Starts a reward that is paid in chunks, timed to the coins of `soakView`, which must exist.
    void AddMoneySoaked(double income, double additionalMultiplier, CurrencyType currency);
    bool shouldSoak() const;
    Ref<MoneySoakEffect> soakView() const;

    static void Describe(TypeBuilder<PlayerMoneyController>& type);

protected:
    PlayerMoneyController() = default;

    void OnUpdate() override;
    /// Seconds of game time over which the income rate is measured, and between two measurements.
    virtual float HistoryLength() const { return 30; }
    virtual float IncomeUpdateInterval() const { return 10; }

    void UpdateIncome();
    void UpdateSoaking();

private:
    /// Moves on a soaking whose process is finished.
    void AdvanceSoaking(Entity e);
    double GetMoneyAddedBefore(const MoneySoaking& soaking, int chunk) const;

    static inline Ref<PlayerMoneyController> instance_;
};

} // namespace OrvantaTools::ECSGame::Player::Money
