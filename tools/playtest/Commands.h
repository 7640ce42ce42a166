#pragma once

#include "tools/playtest/Driver.h"

#include <map>

namespace Playtest {

/// Carries out one line of a script, taking its arguments. Throws when it fails.
using Command = void (*)(Driver& driver, Arguments& arguments);
using Commands = std::map<std::string, Command, std::less<>>;

/// Adds the commands that know nothing of the game: time, fingers, keys and reading components.
void AddBasicCommands(Commands& commands);
/// Adds `shot` and `frames`, the only commands that need GL.
void AddDrawingCommands(Commands& commands);
/// Adds the commands that play the board and report on the game.
void AddGameCommands(Commands& commands);

} // namespace Playtest
