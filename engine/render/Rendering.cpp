/*
 * Fills one draw list per frame, first the world and then the overlay, and hands it to the OpenGL
 * back end. The list and its statistics stay in `state` after the frame, so that they can be
 * inspected or drawn again.
 */
#include "engine/render/Rendering.h"

#include "engine/core/Errors.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/WorldPainter.h"
#include "engine/render/gl/GlBackEnd.h"

namespace Engine::Rendering {
namespace {

struct State {
    DrawList list;
    FrameStats stats;
    std::optional<GlBackEnd> backEnd;
};
PerRun<State> state;

/// Null while the display has no graphics.
GlBackEnd* BackEnd() {
    GraphicsContext* context = Platform::current().display().graphics();
    // The back end is made on first need, and its context has to be current before it is
    // constructed.
    if (context && !state->backEnd) {
        context->MakeCurrent();
        state->backEnd.emplace(*context);
    }
    return context ? &*state->backEnd : nullptr;
}

} // namespace

void DrawFrame(void (*paintOverlay)(OverlayList&)) {
    DrawList& list = state->list;
    Atlas::current().BeginFrame();
    list.screen = Screen::size();
    WorldPainter::PaintScene(list.world);
    paintOverlay(list.overlay);
    GlBackEnd* backEnd = BackEnd();
    // Without graphics the list is still built, and the statistics are reset to empty ones.
    state->stats = backEnd ? backEnd->Draw(list) : FrameStats();
}

const DrawList& drawList() {
    return state->list;
}

const FrameStats& stats() {
    return state->stats;
}

Bitmap ReadPicture() {
    GlBackEnd* backEnd = BackEnd();
    // A screen size of zero means that no frame has filled the list yet.
    if (!backEnd || state->list.screen == Vector2Int())
        throw InvalidOperationError("there is no picture to read");
    backEnd->Draw(state->list);
    return backEnd->ReadPicture();
}

} // namespace Engine::Rendering
