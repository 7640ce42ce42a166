#include "engine/render/gl/OverlayPass.h"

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

constexpr std::string_view fragmentShader = R"(
uniform sampler2D atlas;
in vec2 place;
flat in vec4 tint;
out vec4 result;

void main() {
    result = texture(atlas, place) * tint;
})";

} // namespace

OverlayPass::OverlayPass()
    : program_(vertexShader, fragmentShader),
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
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    atlas.Bind();
    program_.Use();
    program_.Set("screenSize", Vector2(screen));
    program_.Set("texelSize", atlas.texelSize());
    vertices_.Upload(list.quads);
    ProvideIndices(list.quads.size());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(list.quads.size() * quadCorners.size()),
                   GL_UNSIGNED_INT, nullptr);
    return 1;
}

void OverlayPass::ProvideIndices(std::size_t quadCount) {
    if (quadCount <= indexedQuads_)
        return;
    indexedQuads_ = std::bit_ceil(quadCount);
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexedQuads_; ++quad)
        for (const GLuint corner : quadCorners)
            indices.push_back(quad * 4 + corner);
    GlUpload(GL_ELEMENT_ARRAY_BUFFER, indices_, indices);
}

} // namespace Engine
