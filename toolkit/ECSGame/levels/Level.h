#pragma once

#include "engine/entities/Entity.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::ECSGame {

/// The state of play, on the locations entity.
struct Level {
    enum class State { inMenu, playing, win, lose };
    friend void Describe(TypeBuilder<State>& type);

    State state = State::inMenu;
    int levelsPlayed = 0; ///< Wins and losses together.

    static void Describe(TypeBuilder<Level>& type);
};

} // namespace OrvantaTools::ECSGame
