#pragma once

#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {}
namespace OrvantaTools::ECSGame {}

/// The layer of services and flow that the studio's hyper-casual games share.
namespace BaseHC {
using namespace OrvantaTools;
using namespace OrvantaTools::UI;
using namespace OrvantaTools::ECSGame;
} // namespace BaseHC

/// The voxel puzzle game. It speaks the vocabulary of the layers under it without qualifying it.
namespace Marlox {
using namespace BaseHC;
}

/// Small components that any hyper-casual game may use.
namespace HcUtils {
using namespace OrvantaTools;
}
