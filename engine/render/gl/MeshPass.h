#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlVertices.h"

#include <map>
#include <memory>

namespace Engine {

/// Draws opaque meshes.
class MeshPass {
public:
    /// One instanced draw call into the bound target.
    void Draw(const MeshBatch& batch, const WorldView& view);

private:
    struct GlMesh {
        explicit GlMesh(const Mesh& mesh);

        GlVertices vertices;
        GlBuffer indices;
        GlBuffer instances;
    };

    // Both are filled on first use. Meshes last as long as the run.
    std::map<const Mesh*, GlMesh> meshes_;
    std::map<Shader, std::unique_ptr<GlProgram>> programs_;
};

} // namespace Engine
