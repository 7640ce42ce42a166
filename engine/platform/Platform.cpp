/*
 * Keeps the one current platform, which a `Scope` sets for its lifetime and `current` hands out.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Errors.h"

namespace Engine {
namespace {
Platform* currentPlatform = nullptr;
}

Platform::Scope::Scope(Platform& platform) {
    if (currentPlatform)
        throw InvalidOperationError("another run has not ended");
    currentPlatform = &platform;
}

Platform::Scope::~Scope() {
    // Runs while the platform is still current, before the pointer is cleared.
    currentPlatform->preferences().Unload();
    currentPlatform = nullptr;
}

Platform& Platform::current() {
    if (!currentPlatform)
        throw InvalidOperationError("there is no platform outside a run");
    return *currentPlatform;
}

} // namespace Engine
