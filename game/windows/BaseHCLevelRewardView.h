#pragma once

#include "engine/ui/graphics/Text.h"
#include "game/Game.h"

namespace BaseHC {

/// A label that counts up to the coins of a level.
class BaseHCLevelRewardView : public Component {
public:
    Ref<Text> rewardText;
    float duration = 0.5f; ///< Seconds of scaled time from `start` to `target`.

    /// A negative `start` goes on from the number on show.
    Routine Show(double target, double start);

    static void Describe(TypeBuilder<BaseHCLevelRewardView>& type);

private:
    void ShowAmount(double amount);

    double _amount = 0;
};

} // namespace BaseHC
