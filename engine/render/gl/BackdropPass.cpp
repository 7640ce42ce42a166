/*
 * Paints a vertical gradient with a soft glow slightly above the middle, computed per pixel from a
 * single triangle without vertex data.
 */
#include "engine/render/gl/BackdropPass.h"

namespace Engine {
namespace {

// The corners (-1, -1), (3, -1) and (-1, 3) enclose the whole clip square, so there is no diagonal
// edge inside the picture.
constexpr std::string_view vertexShader = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
})";

// It depends on the pixel alone, so that two targets get the same picture and can be joined without a seam.
constexpr std::string_view fragmentShader = R"(
uniform vec2 pixelSize;
uniform vec4 top, bottom, glow;
out vec4 result;

void main() {
    vec2 place = gl_FragCoord.xy * pixelSize;
    vec2 fromGlow = (place - vec2(0.5, 0.52)) * vec2(1.25, 2.1);
    float light = max(1.0 - dot(fromGlow, fromGlow), 0.0);
    vec3 color = mix(mix(bottom.rgb, top.rgb, place.y), glow.rgb, light * light * glow.a);
    // Just under half a step either way hides the bands of a gradient and leaves a plain colour as it is.
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.754878, 0.569840))) - 0.5;
    result = vec4(color + dither * (0.96 / 255.0), 1.0);
})";

} // namespace

BackdropPass::BackdropPass() : program_(vertexShader, fragmentShader) {}

void BackdropPass::Draw(const Backdrop& backdrop, Vector2Int screen) const {
    program_.Use();
    // The size must be that of the whole picture even when a scissor lets through a part, or the
    // gradient would be squeezed into that part.
    program_.Set("pixelSize", 1.f / Vector2(screen));
    program_.Set("top", backdrop.top);
    program_.Set("bottom", backdrop.bottom);
    program_.Set("glow", backdrop.glow);
    glBindVertexArray(noVertices_.name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace Engine
