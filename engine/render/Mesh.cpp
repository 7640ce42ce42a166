/*
 * Builds the two meshes in code, choosing by the asset's name, rather than reading them from
 * content. Each face adds four vertices of its own, so normals stay sharp at the edges of a cube.
 */
#include "engine/render/Mesh.h"

namespace Engine {

bool Mesh::Load(Asset& asset) {
    Mesh& mesh = static_cast<Mesh&>(asset);
    constexpr Vector3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    if (mesh.name() == "Quad")
        mesh.AddFace({}, -z, x);
    if (mesh.name() == "Cube")
        for (const auto& [normal, tangent] : {std::pair(-z, x), {z, -x}, {-x, -z}, {x, z}, {y, x}, {-y, x}})
            mesh.AddFace(normal * 0.5f, normal, tangent);
    // A mesh of another name gets no vertices and so counts as not found.
    return !mesh.vertices_.empty();
}

void Mesh::AddFace(Vector3 center, Vector3 normal, Vector3 tangent) {
    // Runs before the vertices are added, while `vertices_.size()` is still the index of the
    // face's first corner: 4 for the second face.
    for (const int corner : {0, 1, 2, 2, 1, 3})
        indices_.push_back(static_cast<std::uint16_t>(vertices_.size() + corner));
    for (const Vector2& corner : {Vector2(-1, -1), {1, -1}, {-1, 1}, {1, 1}}) {
        const Vector3 position =
            center + (tangent * corner.x + glm::cross(tangent, normal) * corner.y) * 0.5f;
        vertices_.push_back({position, normal, tangent, corner});
        bounds_.Encapsulate({position, {}});
    }
}

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Attribute(AssetSource{.load = &Mesh::Load});
}

} // namespace Engine
