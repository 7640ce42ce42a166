#pragma once

#include "engine/reflect/Registry.h"

// The order of these lists is the order of the controllers, as far as they declare none, and that of the
// save's schema. The toolkit's types go between the two.
namespace Marlox {
void AddMarloxTypes(Engine::CodeModule& module);
}

namespace BaseHC {
void AddBaseHCTypes(Engine::CodeModule& module);
}
