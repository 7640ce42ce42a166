#pragma once

#include <cstdlib>

namespace Engine {

/// Whether scripts/soak is running, which asks for the long form of a test.
inline bool Soaking() {
    return std::getenv("MARLOX_SOAK") != nullptr;
}

} // namespace Engine
