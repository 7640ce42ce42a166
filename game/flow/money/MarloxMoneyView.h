#pragma once

#include "game/flow/money/IHCMoneyController.h"
#include "toolkit/ECSGame/money/PlayerMoneyView.h"

namespace Marlox {

/// The coin counter. It jumps to each new balance with a bump instead of counting towards it.
class MarloxMoneyView : public Player::Money::PlayerMoneyView {
public:
    /// Found at the start.
    Ref<IHCMoneyController> Controller() const { return controller_; }

protected:
    void OnStarted() override;
    void OnFrame() override {}

private:
    void Refresh() { ShowValue(realValue()); }

    Ref<IHCMoneyController> controller_;
};

} // namespace Marlox
