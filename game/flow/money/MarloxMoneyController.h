#pragma once

#include "game/flow/money/IHCMoneyController.h"
#include "toolkit/ECSGame/money/PlayerMoneyController.h"

namespace Marlox {

/// The player's coins: plain adding and paying, with no timed income.
class MarloxMoneyController : public Player::Money::PlayerMoneyController, public IHCMoneyController {
public:
    /// The balance in single precision, halves rounded to even, kept within the range of an integer.
    int Amount() const override { return RoundToInt(static_cast<float>(amount())); }

    void InitDefault() override;
    void AddMoney(double income, bool regular) override;
    void PayMoney(double pay, const std::string& reason) override;
    void DebugMultiply(double multiplier) override;

    static void Describe(TypeBuilder<MarloxMoneyController>& type);

protected:
    void OnUpdate() override {}
};

} // namespace Marlox
