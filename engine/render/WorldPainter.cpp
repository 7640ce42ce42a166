/*
 * Turns the scene, as the main camera sees it, into the lists that a back end draws. `PaintScene`
 * empties the list, lets handlers of the camera's event run, then records backdrop and view before
 * the renderers call back into the painter. Opaque renderers draw at once, while blended ones are
 * collected and sorted first. Meshes are gathered into batches of instances, and quads and ribbons
 * become plain triangles in the order in which they are added.
 */
#include "engine/render/WorldPainter.h"

#include "engine/core/Guard.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {
namespace {

// Compared field by field in this order, so moving a field changes what is painted on top.
struct Blended {
    int sortingOrder;
    float nearness;
    std::uint32_t slot; ///< Settles a tie in the same way in every frame.
    Renderer* renderer;

    auto operator<=>(const Blended&) const = default;
};
/// Kept between frames for its memory.
PerRun<std::vector<Blended>> blended;

Vector3 RgbOf(Color color) {
    return {color.r, color.g, color.b};
}

Backdrop BackdropOf(const Camera& camera) {
    const Ref<Material> skybox = RenderSettings::current().skybox;
    if (!skybox || !camera.showsSkybox) {
        // Equal colours above and below give a plain background, and the zero vector leaves out
        // the glow.
        const Vector4 plain(RgbOf(camera.backgroundColor), 1);
        return {plain, plain, {}};
    }
    const MaterialPropertyBlock& sky = skybox->properties;
    return {sky[ShaderProperty::TopColor], sky[ShaderProperty::BottomColor], sky[ShaderProperty::GlowColor]};
}

WorldView ViewOf(const Camera& camera) {
    const Transform& place = *camera.transform();
    WorldView view{camera.worldToClip(), place.position(), place.rotation()};
    if (const RenderSettings& air = RenderSettings::current(); air.fog) {
        view.fogColor = RgbOf(air.fogColor);
        // The dot product with a position (x, y, z, 1) is 0 where the fog starts and 1 where it
        // ends. With a range from 0 to 300, a point 150 ahead gives 0.5. The lower bound avoids
        // dividing by zero when both distances are equal.
        view.fogPlane = Vector4(place.forward(), -glm::dot(place.forward(), view.eye) - air.fogStart) /
                        std::max(air.fogEnd - air.fogStart, 1e-3f);
    }
    return view;
}

void PaintRenderers(WorldPainter& painter, const Camera& camera) {
    const auto paint = [&](Renderer& renderer) {
        Guarded("drawing", &renderer, [&] { renderer.Draw(painter); });
    };
    const Vector3 forward = camera.transform()->forward();
    blended->clear();
    for (Renderer* renderer : Renderer::allActive()) {
        // Bit n of the mask stands for layer n. The 31 keeps the shift within the width of the
        // integer.
        if (!(static_cast<unsigned>(camera.cullingMask) >> (renderer->gameObject()->layer & 31) & 1))
            continue;
        if (renderer->isOpaque())
            paint(*renderer);
        else if (const float depth = glm::dot(renderer->transform()->position(), forward);
                 std::isfinite(depth))
            blended->push_back({renderer->sortingOrder, -depth, renderer->objectId().slot, renderer});
    }
    std::sort(blended->begin(), blended->end());
    for (const Blended& entry : *blended)
        paint(*entry.renderer);
}

} // namespace

void WorldPainter::PaintScene(WorldList& list) {
    list.backdrop = {};
    list.view = {};
    list.triangles.clear();
    // Batches are emptied but kept, so their instance memory serves again. Those still empty after
    // painting are removed below.
    for (MeshBatch& batch : list.meshes)
        batch.instances.clear();

    const Ref<Camera> camera = Camera::main();
    if (camera)
        camera->BeforeRender.Raise();
    if (camera) { // A handler may have destroyed it.
        list.backdrop = BackdropOf(*camera);
        list.view = ViewOf(*camera);
        WorldPainter painter(list);
        PaintRenderers(painter, *camera);
        camera->AfterRender.Raise();
    }
    std::erase_if(list.meshes, [](const MeshBatch& batch) { return batch.instances.empty(); });
    // Without triangles the list holds no atlas places, so it does not depend on the generation.
    list.atlasGeneration = list.triangles.empty() ? 0 : Atlas::current().generation();
}

float WorldPainter::PixelsPerUnit(const Matrix4x4& localToWorld) const {
    const float scale = std::max(glm::length(localToWorld[0]), glm::length(localToWorld[1]));
    // One unit along the camera's up axis, in clip space. The zero in w makes it a direction, free
    // of translation.
    const Vector4 step = view().worldToClip * Vector4(view().rotation * Vector3(0, scale, 0), 0);
    const float pixels =
        step.y / (view().worldToClip * localToWorld[3]).w * static_cast<float>(Screen::height()) / 2;
    // Rounding up to a power of two, 54 to 64, keeps a moving camera from asking for a new raster
    // size in each frame. A negative value, from behind the camera, and NaN fail the comparison
    // and give the minimum.
    return pixels > 0.25f ? std::min(std::exp2(std::ceil(std::log2(pixels))), 512.f) : 0.25f;
}

void WorldPainter::AddMesh(Ref<Mesh> mesh, Shader shader, const MeshInstance& instance) {
    auto batch = std::ranges::find_if(
        list_.meshes, [&](const MeshBatch& other) { return other.mesh == mesh && other.shader == shader; });
    // Batches keep the order in which their mesh and shader first appeared.
    if (batch == list_.meshes.end())
        batch = list_.meshes.insert(batch, {mesh, shader});
    batch->instances.push_back(instance);
}

void WorldPainter::AddQuad(const AtlasQuad& quad, const Matrix4x4& localToWorld, Color color) {
    const auto corner = [&](Vector2 share) -> WorldVertex {
        // Shares run from (0, 0) to (1, 1) over both the area and its texels, so the two stay
        // matched.
        return {localToWorld * Vector4(quad.area.min() + quad.area.size() * share, 0, 1),
                quad.texels.min() + quad.texels.size() * share, Premultiplied(color)};
    };
    if (color.a > 0)
        AddCorners({corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})});
}

void WorldPainter::AddRibbon(std::span<const RibbonPoint> points) {
    const auto edge = [&](std::size_t i, float side) -> WorldVertex {
        // The direction at a point runs from its previous neighbour to its next, or along the
        // single segment at an end. Neighbouring segments compute the same edge there and join
        // without a gap.
        const Vector3 along =
            points[std::min(i + 1, points.size() - 1)].position - points[i ? i - 1 : 0].position;
        // At right angles to both the path and the view direction, which turns the ribbon's flat
        // side to the camera.
        const Vector3 across = Normalized(glm::cross(Normalized(along), view().rotation * Vector3(0, 0, 1)));
        return {points[i].position + across * points[i].width * side, Atlas::white.min(),
                Premultiplied(points[i].color)};
    };
    // Fewer than two points add nothing, so `edge` never sees an empty span.
    for (std::size_t i = 1; i < points.size(); ++i)
        AddCorners({edge(i - 1, -0.5f), edge(i - 1, 0.5f), edge(i, -0.5f), edge(i, 0.5f)});
}

void WorldPainter::AddCorners(const std::array<WorldVertex, 4>& corners) {
    // Two triangles that share the diagonal from corner 1 to corner 2.
    for (const int corner : {0, 1, 2, 2, 1, 3})
        list_.triangles.push_back(corners[corner]);
}

} // namespace Engine
