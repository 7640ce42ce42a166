#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Asset.h"

#include <cstdint>
#include <vector>

namespace Engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector3 tangent;   ///< The direction in which the x of `facePoint` grows.
    Vector2 facePoint; ///< From (-1, -1) at the bottom left of its face to (1, 1).
};

/// Triangles, counter-clockwise as seen from outside. There are two meshes, both of size 1 around the origin:
/// "Cube", and "Quad", which faces -z.
class Mesh final : public Asset {
public:
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint16_t>& indices() const { return indices_; }
    const Bounds& bounds() const { return bounds_; }

    static void Describe(TypeBuilder<Mesh>& type);

private:
    static bool Load(Asset& asset);
    void AddFace(Vector3 center, Vector3 normal, Vector3 tangent);

    std::vector<MeshVertex> vertices_;
    std::vector<std::uint16_t> indices_;
    Bounds bounds_;
};

} // namespace Engine
