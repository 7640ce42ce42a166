#pragma once

#include "engine/core/Event.h"
#include "game/Game.h"

#include <string>

namespace BaseHC {

/// The player's coins as the base layer sees them.
class IHCMoneyController {
public:
    /// Raised with `Amount` after every addition and every payment.
    Event<int> AmountChanged;

    virtual ~IHCMoneyController() = default;

    /// The balance in whole coins.
    virtual int Amount() const = 0;
    virtual void AddMoney(double income, bool regular) = 0;
    /// Never refuses: the caller makes sure that the player can afford it.
    virtual void PayMoney(double pay, const std::string& reason) = 0;
};

} // namespace BaseHC
