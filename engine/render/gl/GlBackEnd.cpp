/*
 * Draws a list in stages, each built on the one before: world, then the overlay on a copy of it,
 * then the surface. `shown_` tells which stages are out of date. Within the world, just the area
 * that shapes cover now or covered last time is redrawn with samples and copied back.
 */
#include "engine/render/gl/GlBackEnd.h"

#include "engine/core/BoundsMath.h"

#include <chrono>
#include <utility>

namespace Engine {
namespace {

/// A screen beyond what GL can draw into shows a stretched picture.
Vector2Int TargetSizeFor(Vector2Int screen) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &limit);
    return glm::min(screen, limit);
}

std::optional<Bounds> BoundsOf(const WorldList& list) {
    std::optional<Bounds> all;
    if (!list.triangles.empty())
        all = BoundsAround(list.triangles, 0, &WorldVertex::position);
    for (const MeshBatch& batch : list.meshes) {
        for (const MeshInstance& instance : batch.instances) {
            const auto& [x, y, z] = instance.placement;
            // The placement holds rows where glm's constructor takes columns, hence the transpose.
            const Bounds box = Transformed(batch.mesh->bounds(), glm::transpose(Matrix4x4(x, y, z, {})));
            (all ? *all : all.emplace(box)).Encapsulate(box);
        }
    }
    return all;
}

/// An area outside which the list shows only its backdrop.
PixelArea AreaOfShapes(const WorldList& list, Vector2Int size) {
    const std::optional<Bounds> box = BoundsOf(list);
    if (!box)
        return {};
    // Starting at the opposite ends lets the first corner set both.
    Vector2 min(1), max(-1);
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose the far side on x, y and z: 5 takes it on x and z.
        const Vector3 point = box->min() + box->size() * Vector3(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vector4 clip = list.view.worldToClip * Vector4(point, 1);
        // A corner level with or behind the camera has no usable place on the screen, so the whole
        // screen is taken. NaN fails the test too.
        if (!(clip.w > 0 && std::isfinite(clip.x + clip.y + clip.w)))
            return {{}, size};
        const Vector2 seen = glm::clamp(Vector2(clip) / clip.w, -1.f, 1.f);
        min = glm::min(min, seen);
        max = glm::max(max, seen);
    }
    const Vector2 half = Vector2(size) * 0.5f;
    // Rounded outwards to whole pixels: on a width of 1920, -0.5 to 0.25 becomes 480 to 1200.
    return {glm::floor((min + 1.f) * half), glm::ceil((max + 1.f) * half)};
}

PixelArea Around(PixelArea a, PixelArea b) {
    // An empty area must not stretch the other towards its own corners.
    if (a.empty() || b.empty())
        return a.empty() ? b : a;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

} // namespace

GlBackEnd::Targets::Targets(Vector2Int size) : world(size), picture(size) {}

FrameStats GlBackEnd::Draw(const DrawList& list) {
    const bool newScreen = list.screen != shown_.screen;
    const bool newWorld = newScreen || list.world != shown_.world;
    const bool newPicture = newWorld || list.overlay != shown_.overlay;
    // The request is asked for first so that it is taken in every call, even when the list has
    // changed. On its own it presents the kept picture again.
    if (!context_.TakeRepaintRequest() && !newPicture)
        return {};

    const auto start = std::chrono::steady_clock::now();
    stats_ = {.drawn = true};
    context_.MakeCurrent();
    if (newScreen)
        targets_.emplace(TargetSizeFor(list.screen));
    if (newWorld)
        DrawWorld(list.world, newScreen || list.world.backdrop != shown_.world.backdrop);
    if (newPicture) {
        // The overlay goes on a copy, so `world` stays free of it and can be reused when the
        // overlay alone changes.
        targets_->world.CopyTo(targets_->picture);
        targets_->picture.Bind();
        stats_.drawCalls += overlayPass_.Draw(list.overlay, atlas_, list.screen);
        stats_.triangles += static_cast<int>(list.overlay.quads.size()) * 2;
    }
    targets_->picture.CopyToSurface(list.screen);
    context_.Present();
    stats_.glSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    shown_ = list;
    return stats_;
}

void GlBackEnd::DrawWorld(const WorldList& list, bool newBackdrop) {
    const Vector2Int size = targets_->world.size();
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    if (newBackdrop) {
        targets_->world.Bind();
        backdropPass_.Draw(list.backdrop, size);
        Count(1);
    }
    const PixelArea shapes = AreaOfShapes(list, size);
    // The former area is included so that the backdrop returns where shapes have left: a move from
    // 100–200 to 150–250 redraws 100–250.
    const PixelArea area = Around(shapes, std::exchange(targets_->shapes, shapes));
    if (area.empty())
        return;

    const GlTarget& samples = SamplesReaching(area.max);
    samples.Bind();
    glViewport(0, 0, size.x, size.y); // The whole frame's projection, of which the target keeps a part.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.min.x, area.min.y, area.max.x - area.min.x, area.max.y - area.min.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Drawn before the depth test is on, it replaces every old colour in the area, so clearing
    // depth is enough.
    backdropPass_.Draw(list.backdrop, size);
    Count(1);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Solid meshes come first, so that their depth is there when the blended triangles are tested.
    for (const MeshBatch& batch : list.meshes) {
        meshPass_.Draw(batch, list.view);
        Count(batch.instances.size() * batch.mesh->indices().size() / 3);
    }
    glDisable(GL_CULL_FACE);
    if (!list.triangles.empty()) {
        blendedPass_.Draw(list, atlas_);
        Count(list.triangles.size() / 3);
    }
    // A scissor left on would also clip the copy and later draws.
    glDisable(GL_SCISSOR_TEST);
    samples.CopyTo(targets_->world, area);
}

const GlTarget& GlBackEnd::SamplesReaching(Vector2Int corner) {
    constexpr int step = 64;
    std::optional<GlTarget>& samples = targets_->samples;
    if (!samples || glm::any(glm::lessThan(samples->size(), corner))) {
        const Vector2Int reach = samples ? glm::max(samples->size(), corner) : corner;
        // Rounding up to steps of 64 avoids a new target for each small growth: 500 becomes 512.
        // Taking the larger of old and new size per axis means that it does not shrink.
        const Vector2Int rounded = (reach + step - 1) / step * step;
        samples.reset(); // Before the larger one is made, so that the two are never held at once.
        samples.emplace(glm::min(rounded, targets_->world.size()), GlTarget::Kind::MultisampledWithDepth);
    }
    return *samples;
}

void GlBackEnd::Count(std::size_t triangles) {
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(triangles);
}

} // namespace Engine
