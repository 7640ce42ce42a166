/*
 * Draws the world's textured triangles with premultiplied alpha, in the order of the list. It
 * relies on the caller for the depth test, which lets solid meshes hide them.
 */
#include "engine/render/gl/BlendedPass.h"

namespace Engine {
namespace {

// The buffer gives three numbers for `position`; GL fills in w as 1, which the matrix and the fog
// plane need.
constexpr std::string_view vertexShader = R"(
uniform mat4 worldToClip;
uniform vec2 texelSize;
uniform vec4 fogPlane;
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
out vec3 place; // In the atlas; the amount of fog.
out vec4 tint;

void main() {
    place = vec3(texel * texelSize, clamp(dot(fogPlane, position), 0.0, 1.0));
    tint = color;
    gl_Position = worldToClip * position;
})";

// The fog is scaled by alpha because the colour is premultiplied: in full fog, a texel with alpha
// 0.5 adds half the fog colour.
constexpr std::string_view fragmentShader = R"(
uniform sampler2D atlas;
uniform vec3 fogColor;
in vec3 place;
in vec4 tint;
out vec4 result;

void main() {
    vec4 color = texture(atlas, place.xy) * tint;
    result = vec4(mix(color.rgb, fogColor * color.a, place.z), color.a);
})";

} // namespace

BlendedPass::BlendedPass()
    : program_(vertexShader, fragmentShader),
      vertices_(sizeof(WorldVertex), {{3, offsetof(WorldVertex, position)},
                                      {2, offsetof(WorldVertex, texel)},
                                      {4, offsetof(WorldVertex, color), GL_UNSIGNED_BYTE}}) {}

void BlendedPass::Draw(const WorldList& list, AtlasTexture& atlas) const {
    atlas.Bind();
    program_.Use();
    program_.Set("worldToClip", list.view.worldToClip);
    program_.Set("texelSize", atlas.texelSize());
    program_.Set("fogColor", list.view.fogColor);
    program_.Set("fogPlane", list.view.fogPlane);
    vertices_.Upload(list.triangles);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Otherwise a see-through triangle would hide those drawn later behind it.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.triangles.size()));
    // Clearing depth obeys this mask, so the next clear would do nothing if it stayed off.
    glDepthMask(GL_TRUE);
}

} // namespace Engine
