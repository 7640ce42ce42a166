#pragma once

#include "game/Game.h"
#include "toolkit/foundation/settings/SettingsScriptable.h"

namespace Marlox {

/// The game's own settings asset. It holds nothing so far.
class GameSettings : public SettingsScriptable<GameSettings> {};

/// The game's place for set-up in the authoring tool. It has none so far.
class EditorInit {};

} // namespace Marlox
