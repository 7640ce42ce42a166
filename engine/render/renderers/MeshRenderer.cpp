/*
 * Hands the mesh to the painter as one instance with its placement and shader values. Each value
 * is looked up in the renderer's own property block, with the material's properties as the
 * fallback.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include "engine/core/BoundsMath.h"
#include "engine/core/Time.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/Transform.h"

#include <numbers>

namespace Engine {
namespace {

/// The angle is wrapped here, where there is the precision for it however long the run is.
float SwirlAngle(float speed) {
    constexpr double radiansPerSecond = 0.225;
    // The time is a double, and fmod keeps the sign of the speed. Speed 2 after 20 seconds gives 9
    // radians, wrapped to about 2.72.
    return static_cast<float>(std::fmod(Time::time() * speed * radiansPerSecond, 2 * std::numbers::pi));
}

} // namespace

Bounds MeshRenderer::bounds() const {
    return Transformed(mesh ? mesh->bounds() : Bounds(), transform()->localToWorld());
}

void MeshRenderer::Draw(WorldPainter& painter) {
    const Material* material = sharedMaterial.get();
    if (!mesh || !material || material->shader == Shader::Sky)
        return;
    using enum ShaderProperty;
    const auto get = [&](ShaderProperty property) {
        return propertyBlock().Get(property, material->properties);
    };
    // glm stores columns, so the transpose makes `rows[0]` to `rows[2]` the matrix's first three
    // rows. The fourth is constant for an affine matrix and is left out.
    const Matrix4x4 rows = glm::transpose(transform()->localToWorld());
    painter.AddMesh(mesh, material->shader,
                    {{rows[0], rows[1], rows[2]},
                     get(Color),
                     get(VoxelPos),
                     get(EmissionColorAlpha).x,
                     get(HighlightOffset).x,
                     get(Fixed).x,
                     material->shader == Shader::Hallucination ? SwirlAngle(get(RotationSpeed).x) : 0});
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

} // namespace Engine
