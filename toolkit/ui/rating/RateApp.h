#pragma once

#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::RateApp {

/// Opens the game's page in the store app.
void Open();

} // namespace OrvantaTools::RateApp
