#pragma once

#include "tools/playtest/Driver.h"

namespace Playtest {

/// Makes that many random taps, drags, second fingers and waits, and now and then checks the board. The same
/// seed of the platform, at the same frame, gives the same actions. Every finger is up afterwards.
void Monkey(Driver& driver, int actions);

} // namespace Playtest
