/*
 * Draws a list of quads in order, with premultiplied blending. The list is cut into runs of large
 * plain quads and runs of all others, and each run is one draw call with the matching program.
 * Both programs share a vertex shader, and so one vertex array and one index buffer.
 */
#include "engine/render/gl/OverlayPass.h"

#include "engine/render/Atlas.h"

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

constexpr std::array<GLuint, 6> quadCorners{0, 1, 2, 0, 2, 3};

constexpr std::string_view vertexShader = R"(
uniform vec2 screenSize;
uniform vec2 texelSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
out vec2 place;
flat out vec4 tint;

void main() {
    place = texel * texelSize;
    tint = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view texturedShader = R"(
uniform sampler2D atlas;
in vec2 place;
flat in vec4 tint;
out vec4 result;

void main() {
    result = texture(atlas, place) * tint;
})";

constexpr std::string_view plainShader = R"(
flat in vec4 tint;
out vec4 result;

void main() {
    result = tint;
})";

/// Whether the quad is of one colour and covers at least a quarter of the screen.
bool IsLargeAndPlain(const OverlayQuad& quad, Vector2 screen) {
    // Corners 0 and 2 are diagonal. On a 1600 by 900 screen, an 800 by 450 quad has shares of 0.5
    // and 0.5, which just reaches 0.25.
    const Vector2 share = glm::abs(quad[2].position - quad[0].position) / screen;
    return quad[0].texel == Atlas::white.min() && share.x * share.y >= 0.25f;
}

} // namespace

OverlayPass::OverlayPass()
    : textured_(vertexShader, texturedShader), plain_(vertexShader, plainShader),
      vertices_(sizeof(OverlayVertex), {{2, offsetof(OverlayVertex, position)},
                                        {2, offsetof(OverlayVertex, texel)},
                                        {4, offsetof(OverlayVertex, color), GL_UNSIGNED_BYTE}}) {}

int OverlayPass::Draw(const OverlayList& list, AtlasTexture& atlas, Vector2Int screen) {
    if (list.quads.empty())
        return 0;
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source factor is one because colours already carry their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    atlas.Bind();
    // This must precede `ProvideIndices`, whose element buffer binding is stored in the vertex
    // array that the upload binds.
    vertices_.Upload(list.quads);
    ProvideIndices(list.quads.size());

    const auto isPlain = [&](const OverlayQuad& quad) { return IsLargeAndPlain(quad, screen); };
    int drawCalls = 0;
    // Runs keep the list's order, which blending depends on. Two textured quads, a plain one and a
    // textured one take three calls.
    for (auto run = list.quads.begin(); run != list.quads.end(); ++drawCalls) {
        const bool plain = isPlain(*run);
        const auto end =
            std::find_if(run, list.quads.end(), [&](const auto& each) { return isPlain(each) != plain; });
        const GlProgram& program = plain ? plain_ : textured_;
        program.Use();
        program.Set("screenSize", Vector2(screen));
        program.Set("texelSize", atlas.texelSize());
        // Six indices a quad, 24 bytes: a run that starts at quad 2 begins 48 bytes into the index
        // buffer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - run) * std::ssize(quadCorners)),
                       GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>((run - list.quads.begin()) * sizeof quadCorners));
        run = end;
    }
    return drawCalls;
}

void OverlayPass::ProvideIndices(std::size_t quadCount) {
    if (quadCount <= indexedQuads_)
        return;
    // The indices are the same for every list, so the buffer only grows. Five quads make room for
    // eight, and lists of up to eight then upload none.
    indexedQuads_ = std::bit_ceil(quadCount);
    std::vector<GLuint> indices;
    // Quad 1 gets 4, 5, 6, 4, 6, 7.
    for (GLuint quad = 0; quad < indexedQuads_; ++quad)
        for (const GLuint corner : quadCorners)
            indices.push_back(quad * 4 + corner);
    GlUpload(GL_ELEMENT_ARRAY_BUFFER, indices_, indices);
}

} // namespace Engine
