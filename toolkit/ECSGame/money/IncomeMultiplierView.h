#pragma once

#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::ECSGame::Player::Money {

/// A badge with the product of the running income multipliers and the time until the first of them ends.
class IncomeMultiplierView : public Component {
public:
    Ref<GameObject> activeParent; ///< Active while a multiplier runs.
    Ref<Text> multiplierLabel;    ///< May be absent.
    Ref<Text> remainingTime;      ///< May be absent.

    static void Describe(TypeBuilder<IncomeMultiplierView>& type);

protected:
    void OnFixedStep() override;
};

} // namespace OrvantaTools::ECSGame::Player::Money
