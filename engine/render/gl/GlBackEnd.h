#pragma once

#include "engine/platform/GraphicsContext.h"
#include "engine/render/FrameStats.h"
#include "engine/render/gl/BackdropPass.h"
#include "engine/render/gl/BlendedPass.h"
#include "engine/render/gl/GlTarget.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/OverlayPass.h"

#include <optional>

namespace Engine {

/// Turns draw lists into pictures. Pixels are dear on the devices that matter, so it keeps the picture at
/// two stages (world, whole) and redoes only those that changed, and it multisamples only the
/// part of the screen that the world's shapes cover, keeping samples only as far right and up as they reach.
class GlBackEnd {
public:
    /// `context` must be current, and must outlive the back end.
    explicit GlBackEnd(GraphicsContext& context) : context_(context) {}
    ~GlBackEnd() { context_.MakeCurrent(); }

    /// Draws and presents the list, unless the screen already shows it.
    FrameStats Draw(const DrawList& list);
    /// The picture of the last list. There must have been one.
    Bitmap ReadPicture() const { return targets_->picture.Read(); }

private:
    struct Targets {
        explicit Targets(Vector2Int size);

        GlTarget world, picture;
        /// Outside it `world` shows only the backdrop.
        PixelArea shapes;
        /// By far the largest, so it is made on first use and the loading screen need not wait for it. It
        /// starts at the bottom-left corner, since resolving copies samples to the same place in `world`,
        /// and grows as the shapes reach further.
        std::optional<GlTarget> samples;
    };

    void DrawWorld(const WorldList& list, bool newBackdrop);
    /// The samples, large enough to hold the pixels below and left of `corner`.
    const GlTarget& SamplesReaching(Vector2Int corner);
    void Count(std::size_t triangles);

    GraphicsContext& context_;
    AtlasTexture atlas_;
    BackdropPass backdropPass_;
    MeshPass meshPass_;
    BlendedPass blendedPass_;
    OverlayPass overlayPass_;
    std::optional<Targets> targets_;
    DrawList shown_;
    FrameStats stats_;
};

} // namespace Engine
