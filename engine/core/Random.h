#pragma once

#include <cstdint>

/// The run's one pseudo-random generator. Equal seeds give equal draws on every machine.
namespace Engine::Random {

/// The host seeds the generator from the platform when the run begins.
void Seed(std::uint64_t seed);

/// A uniform integer in [min, max); `min` when that range is empty.
int Range(int min, int max);
/// A uniform float between the two bounds, both included, whichever is the larger.
float Range(float min, float max);
/// A uniform float in [0, 1].
float Unit();

} // namespace Engine::Random
