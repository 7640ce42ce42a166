#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/OverlayList.h"

#include <array>
#include <vector>

namespace Engine {

/// One copy of a mesh, with its shader properties.
struct MeshInstance {
    std::array<Vector4, 3> placement; ///< The first three rows of the matrix from local space to the world.
    Vector4 color;
    Vector4 voxelPos;
    float emission = 0;
    float highlight = 0;
    float fixed = 0;
    float swirl = 0; ///< Radians.

    bool operator==(const MeshInstance&) const = default;
};

/// What one instanced call draws.
struct MeshBatch {
    Ref<Mesh> mesh;
    Shader shader = Shader::Cube;
    std::vector<MeshInstance> instances;

    bool operator==(const MeshBatch&) const = default;
};

struct WorldVertex {
    Vector3 position;
    Vector2 texel; ///< A place in the atlas.
    Texel color;   ///< Multiplies what the atlas holds there.

    bool operator==(const WorldVertex&) const = default;
};

/// What is behind everything. A plain colour is a gradient from itself to itself without a glow.
struct Backdrop {
    Vector4 top{0, 0, 0, 1};
    Vector4 bottom{0, 0, 0, 1};
    Vector4 glow;

    bool operator==(const Backdrop&) const = default;
};

/// The camera and the air in front of it.
struct WorldView {
    Matrix4x4 worldToClip;
    Vector3 eye;
    Quaternion rotation;
    Vector3 fogColor;
    Vector4 fogPlane; ///< Its dot product with a point is the amount of fog there, before clamping.

    bool operator==(const WorldView&) const = default;
};

/// The 3D part of a frame's draw list.
struct WorldList {
    Backdrop backdrop;
    WorldView view;
    std::vector<MeshBatch> meshes;
    std::vector<WorldVertex> triangles; ///< Three vertices each, blended over the meshes from back to front.
    int atlasGeneration = 0;

    bool operator==(const WorldList&) const = default;
};

/// Everything that a frame shows. Equal lists give equal pictures.
struct DrawList {
    Vector2Int screen;
    WorldList world;
    OverlayList overlay;

    bool operator==(const DrawList&) const = default;
};

} // namespace Engine
