#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

namespace Engine {

/// The smallest axis-aligned box around `box` as `matrix` places it.
inline Bounds Transformed(const Bounds& box, const Matrix4x4& matrix) {
    const Vector4 extents = glm::abs(matrix[0] * box.extents.x) + glm::abs(matrix[1] * box.extents.y) +
                            glm::abs(matrix[2] * box.extents.z);
    return {matrix * Vector4(box.center, 1), extents};
}

/// The smallest box around the point that `pointOf` gives for each item, grown by `margin` all round.
template <class Item, class Projection = std::identity>
Bounds BoundsAround(const std::vector<Item>& items, float margin, Projection pointOf = {}) {
    Bounds box{items.empty() ? Vector3() : std::invoke(pointOf, items.front()), {}};
    for (const Item& item : items)
        box.Encapsulate({std::invoke(pointOf, item), Vector3(margin)});
    return box;
}

} // namespace Engine
