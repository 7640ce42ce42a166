#include "engine/platform/desktop/DesktopPlatform.h"

#include <SDL.h>

#include <cstdlib>
#include <random>

namespace Engine {
namespace {

constexpr Vector2Int windowSize{540, 960};

std::filesystem::path DataFolder(const AppFacts& app) {
    const std::unique_ptr<char, void (*)(void*)> made(
        SDL_GetPrefPath(app.company.c_str(), app.productName.c_str()), SDL_free);
    if (made)
        return made.get();
    // SDL names no folder that it cannot make. The game goes on, and each write reports where it failed.
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (data ? data : std::filesystem::path(home ? home : "") / ".local/share") / app.company /
           app.productName;
}

} // namespace

DesktopPlatform::DesktopPlatform()
    : display_(device_.app.productName, windowSize), files_(disk_, DataFolder(device_.app)) {}

std::uint64_t DesktopPlatform::randomSeed() {
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

} // namespace Engine
