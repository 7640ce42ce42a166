#pragma once

#include "toolkit/foundation/Toolkit.h"

/// The layer of services and flow that the studio's hyper-casual games share.
namespace BaseHC {
using namespace OrvantaTools;
}

/// The voxel puzzle game. It speaks the toolkit's and the engine's vocabulary without qualifying it.
namespace Marlox {
using namespace OrvantaTools;
}
