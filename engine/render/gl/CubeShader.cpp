/*
 * Builds the program for instanced cubes with bevelled faces. The vertex stage places a cube,
 * shades its faces and mixes in flash and fog; the fragment stage adds bevel, groove, rivet and
 * the hint's band. `placement` holds the rows of the transform, so vectors stand to its left. As
 * the highlight goes from 0 to 1, the band crosses the cube diagonally: for corners half a unit
 * from the middle, `band` is at least 1 at the start and at most -1 at the end, so nothing shows
 * at either.
 */
#include "engine/render/gl/CubeShader.h"

#include <string>

namespace Engine {
namespace {

// Whatever is the same all over a face is worked out here, since pixels are what a frame's time goes on.
constexpr std::string_view vertexShader = R"(
uniform mat4 worldToClip;
uniform vec3 toCamera, toLight, fogColor;
uniform vec4 fogPlane;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 tangent;
layout(location = 3) in vec2 facePoint;
layout(location = 4) in mat3x4 placement;
layout(location = 7) in vec4 color;
layout(location = 8) in vec4 voxelPos;
layout(location = 9) in vec4 look; // Emission, highlight, fixed, swirl.
out vec4 point;       // On the face; from the middle of the hint's band; how much the fog leaves.
flat out vec4 lit;    // The face's colour; whether it has a rivet.
flat out vec3 shaded; // The colour in the grooves.
flat out vec2 light;  // Which way the bevel is bright.
#ifdef SWIRL
out vec3 swirl;       // From the middle of the picture; the angle.
#endif

void main() {
    vec4 world = vec4(vec4(position, 1.0) * placement, 1.0);
    gl_Position = worldToClip * world;
    vec3 n = normalize(vec4(normal, 0.0) * placement), t = normalize(vec4(tangent, 0.0) * placement);

    // A face that is turned to the camera shows its colour as authored. Shade deepens a colour and cools it,
    // where plain darkening would make it muddy.
    vec3 deep = color.rgb * (color.rgb * 0.3 + vec3(0.31, 0.28, 0.42));
    float aside = 1.0 - smoothstep(0.3, 0.8, dot(n, toCamera));
    vec3 face = mix(color.rgb, deep, aside * (0.55 - 0.35 * dot(n, toLight)));
    const vec3 flash = vec3(1.0, 0.98, 0.82);
    float fog = clamp(dot(fogPlane, world), 0.0, 1.0);

    lit = vec4(mix(mix(face, flash, look.x * 0.75), fogColor, fog), look.z * (1.0 - aside));
    shaded = mix(mix(deep, flash, look.x * 0.5), fogColor, fog);
    light = vec2(dot(t, toLight), dot(cross(t, n), toLight)) * (1.0 - 0.7 * look.z) * (1.0 - 0.5 * aside);
    float band = (position.x - position.y + 1.0) / 0.7 + 1.0 - look.y * (2.0 / 0.7 + 2.0);
    point = vec4(facePoint, band, 1.0 - fog);
#ifdef SWIRL
    vec2 inPicture = voxelPos.xy + position.xy + 0.5 - voxelPos.zw * 0.5;
    swirl = vec3(inPicture / max(max(voxelPos.z, voxelPos.w), 1.0), look.w);
#endif
})";

// With a bevel of 0.34 the face is flat up to 0.66. At 0.83 the slope is 0.5 and `steep` 0.25, too
// little for a groove; at 1 `steep` is 1 and the groove 0.85, which mixes in at least 0.68 of
// `shaded`. `lit` and `shaded` already contain fog, so shine, swirl and band are scaled by
// `point.w`, or they would glow through it. The angle is multiplied by a whole number, 3, so that
// the sine meets itself where `atan` jumps; 1e-6 keeps `atan` defined in the middle.
constexpr std::string_view fragmentShader = R"(
in vec4 point;
flat in vec4 lit;
flat in vec3 shaded;
flat in vec2 light;
#ifdef SWIRL
in vec3 swirl;
#endif
out vec4 result;

void main() {
    // The slope is zero on the flat of the face and has length 1 along its outline, whose corners are round.
    const float bevel = 0.34;
    vec2 slope = (point.xy - clamp(point.xy, bevel - 1.0, 1.0 - bevel)) / bevel;
    float steep = dot(slope, slope);
    float groove = clamp(steep * 1.7 - 0.85, 0.0, 1.0);
    float shine = dot(slope, light) * min(steep * 2.5, 1.0) * 0.95 + dot(point.xy, light) * 0.1;

    float rivet = clamp(2.6 - dot(point.xy, point.xy) * 50.0, 0.0, 1.0) * lit.w;
    shine += rivet * (point.x - point.y) * 2.2 - rivet * 0.5;

    vec3 color = lit.rgb + (1.0 - lit.rgb) * (max(shine, 0.0) * 0.8 * point.w);
    color = mix(color, shaded, clamp(-shine, groove * 0.8, 1.0));
#ifdef SWIRL
    float phase = 3.0 * (atan(swirl.y, swirl.x + 1e-6) - swirl.z) + 22.0 * length(swirl.xy);
    color += sin(phase + vec3(0.0, 1.0, 2.0)) * (0.1 * point.w);
#endif

    // The hint's band is white with amber edges: whatever the cube's colour, one of the two shows.
    float band = max(1.0 - point.z * point.z, 0.0);
    vec3 bandColor = mix(vec3(1.0, 0.74, 0.18), vec3(1.0), band * band * band);
    result = vec4(mix(color, bandColor, min(band * 1.5, 0.92) * point.w), 1.0);
})";

} // namespace

std::unique_ptr<GlProgram> CompileCubeShader(Shader shader) {
    // Both stages need the switch, since an input `swirl` without a matching output does not link.
    // Any shader other than `Hallucination` gets the plain program.
    const std::string switches = shader == Shader::Hallucination ? "#define SWIRL\n" : "";
    return std::make_unique<GlProgram>(switches + std::string(vertexShader),
                                       switches + std::string(fragmentShader));
}

} // namespace Engine
