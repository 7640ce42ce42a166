#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {

/// A helper shape for whoever edits a scene.
struct Gizmo {
    enum class Shape { Cube, WireCube, Sphere };

    Shape shape = Shape::Cube;
    Vector3 size;     ///< Edge lengths, or diameters, around the local origin.
    Matrix4x4 matrix; ///< From local space to the world.
    Color color = Color::white;
};

/// The game itself shows no gizmos: a tool that wants to subscribes to `Drawn`.
namespace Gizmos {

Event<const Gizmo&>& Drawn();
void Draw(const Gizmo& gizmo);

} // namespace Gizmos
} // namespace Engine
