#pragma once

#include "game/Game.h"
#include "toolkit/ECSGame/levels/StarView.h"

namespace Marlox {

/// The three stars of the win screen.
class WinStars : public Component {
public:
    /// Unless there are three, those below this object are used.
    std::vector<Ref<StarView>> stars;

    /// Turns every star off.
    void Reset();
    /// Lights the first `count` stars, one every 0.3 s of scaled time.
    Routine Show(int count);

    static void Describe(TypeBuilder<WinStars>& type);

private:
    Routine LightUp(int count);
};

} // namespace Marlox
