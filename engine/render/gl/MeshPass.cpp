/*
 * Draws batches of one mesh with many instances. The program and the mesh's buffers are made at
 * the first batch that needs them and found again in the maps; each draw then sets the view's
 * uniforms and replaces the instance data.
 */
#include "engine/render/gl/MeshPass.h"

#include "engine/render/gl/CubeShader.h"

namespace Engine {
namespace {
/// As the camera sees it: from above, a little to the left and in front.
constexpr Vector3 toLight(-0.45f, 0.75f, -0.48f);
} // namespace

MeshPass::GlMesh::GlMesh(const Mesh& mesh)
    : vertices(sizeof(MeshVertex), {{3, offsetof(MeshVertex, position)},
                                    {3, offsetof(MeshVertex, normal)},
                                    {3, offsetof(MeshVertex, tangent)},
                                    {2, offsetof(MeshVertex, facePoint)}}) {
    vertices.Upload(mesh.vertices());
    // The element buffer binding belongs to the vertex array, which the upload above has bound.
    GlUpload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices());
    constexpr std::size_t rows = offsetof(MeshInstance, placement), row = sizeof(Vector4);
    // Attributes take the buffer that is bound when they are pointed, so locations 4 to 9 read
    // from `instances` while 0 to 3 stay with the vertices.
    glBindBuffer(GL_ARRAY_BUFFER, instances.name());
    GlPointAttributes(4, sizeof(MeshInstance),
                      {{4, rows},
                       {4, rows + row},
                       {4, rows + 2 * row},
                       {4, offsetof(MeshInstance, color)},
                       {4, offsetof(MeshInstance, voxelPos)},
                       {4, offsetof(MeshInstance, emission)}},
                      1);
}

void MeshPass::Draw(const MeshBatch& batch, const WorldView& view) {
    std::unique_ptr<GlProgram>& program = programs_[batch.shader];
    if (!program)
        program = CompileCubeShader(batch.shader);
    program->Use();
    program->Set("worldToClip", view.worldToClip);
    program->Set("toCamera", view.rotation * Vector3(0, 0, -1));
    program->Set("toLight", view.rotation * toLight);
    program->Set("fogColor", view.fogColor);
    program->Set("fogPlane", view.fogPlane);

    // The mesh is uploaded only when its address is new to the map.
    const GlMesh& mesh = meshes_.try_emplace(batch.mesh.get(), *batch.mesh).first->second;
    mesh.vertices.Bind();
    GlUpload(GL_ARRAY_BUFFER, mesh.instances, batch.instances);
    // The indices are read as 16-bit numbers, so a mesh can address at most 65536 vertices.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->indices().size()),
                            GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(batch.instances.size()));
}

} // namespace Engine
