#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

/// Where something sits in a box that has room to spare.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
void Describe(TypeBuilder<Alignment>& type);

/// The share of the spare room that lies to the left (x) and above (y).
inline Vector2 LeadingShare(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, index / 3) * 0.5f;
}

} // namespace Engine
