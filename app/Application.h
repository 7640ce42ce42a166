#pragma once

#include "engine/reflect/Registry.h"

#include <filesystem>
#include <vector>

/// What makes the engine run Marlox. The game, the test driver and the tests all start from this.
namespace Marlox::Application {

inline constexpr const char* firstScene = "LoadingScene";

/// Adds every type in module order: the game's, the toolkit's, then those of `BaseHC`.
void AddTypes(Engine::CodeModule& module);
/// The application's module, with those types.
Engine::CodeModule Module();

/// The nearest content/ beside or above the running program, and then the content that the build generates
/// beside it. Throws `ContentError` when there is no content/.
std::vector<std::filesystem::path> FindContent();

} // namespace Marlox::Application
