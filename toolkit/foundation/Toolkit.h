#pragma once

namespace Engine {}

/// The studio's reusable toolkit. It speaks the engine's vocabulary without qualifying it.
namespace OrvantaTools {
using namespace Engine;
}
