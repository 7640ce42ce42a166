/*
 * Gives subclasses a tint and a width scale drawn from the renderer's properties and its
 * transform.
 */
#include "engine/render/renderers/Renderer.h"

#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {

Color Renderer::tint() const {
    // Without a material the block is its own fallback.
    const Vector4 value =
        properties_.Get(ShaderProperty::Color, sharedMaterial ? sharedMaterial->properties : properties_);
    return {value.r, value.g, value.b, value.a};
}

float Renderer::scale() const {
    // Mirrored axes count by size: a scale of (-3, 1, 2) gives 3.
    const Vector3 scale = glm::abs(transform()->worldScale());
    return std::max({scale.x, scale.y, scale.z});
}

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("sharedMaterial", &Renderer::sharedMaterial)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("properties", &Renderer::properties_);
}

} // namespace Engine
