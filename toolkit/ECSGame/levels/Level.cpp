/*
 * Registers the level component and its state enum by name; `Level` nests `State`, whose values
 * come from the separate `Describe` function.
 */
#include "toolkit/ECSGame/levels/Level.h"

namespace OrvantaTools::ECSGame {

void Describe(TypeBuilder<Level::State>& type) {
    type.Value("inMenu", Level::State::inMenu)
        .Value("playing", Level::State::playing)
        .Value("win", Level::State::win)
        .Value("lose", Level::State::lose);
}

void Level::Describe(TypeBuilder<Level>& type) {
    type.Implements<IComponentData>()
        .Nested<State>()
        .Field("state", &Level::state)
        .Field("levelsPlayed", &Level::levelsPlayed);
}

} // namespace OrvantaTools::ECSGame
