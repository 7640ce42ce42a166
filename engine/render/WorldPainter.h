#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

#include <span>

namespace Engine {

/// A point on the middle line of a ribbon.
struct RibbonPoint {
    Vector3 position;
    float width = 0;
    Color color;
};

/// Takes the shapes of renderers into the draw list, whose view is already set. Points are in world space.
class WorldPainter {
public:
    explicit WorldPainter(WorldList& list) : list_(list) {}

    /// Replaces what `list` holds by the scene as the main camera sees it, reusing its memory.
    static void PaintScene(WorldList& list);

    const WorldView& view() const { return list_.view; }
    /// The resolution to rasterise a flat thing for, in texels to one of its local units. It goes in octaves,
    /// so that movement reuses what is in the atlas.
    float PixelsPerUnit(const Matrix4x4& localToWorld) const;

    void AddMesh(Ref<Mesh> mesh, Shader shader, const MeshInstance& instance);
    /// A quad in the plane z = 0 of `localToWorld`, seen from both sides.
    void AddQuad(const AtlasQuad& quad, const Matrix4x4& localToWorld, Color color);
    /// A plain band through the points that faces the camera.
    void AddRibbon(std::span<const RibbonPoint> points);

private:
    /// The corners go bottom left, bottom right, top left, top right.
    void AddCorners(const std::array<WorldVertex, 4>& corners);

    WorldList& list_;
};

} // namespace Engine
