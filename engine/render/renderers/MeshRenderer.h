#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/renderers/Renderer.h"

namespace Engine {

/// Draws a mesh. All that share mesh and shader are one instanced draw.
class MeshRenderer final : public Renderer {
public:
    Ref<Mesh> mesh;

    Bounds bounds() const override;
    bool isOpaque() const override { return true; }
    void Draw(WorldPainter& painter) override;

    static void Describe(TypeBuilder<MeshRenderer>& type);
};

} // namespace Engine
