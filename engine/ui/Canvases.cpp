/*
 * Keeps the list of active canvases and goes through what they show from back to front. WalkLayers
 * sorts the canvases that count as layers, and Walk goes down each with a state that grows by
 * every object's own elements. Painting and hit tests share this walk, so pointers follow the
 * drawing order.
 */
#include "engine/ui/Canvases.h"

#include "engine/core/Guard.h"
#include "engine/core/PerRun.h"
#include "engine/ui/ActiveComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

#include <algorithm>

namespace Engine {
namespace {

/// In the order of activation.
PerRun<std::vector<Ref<Canvas>>> active;
/// Kept between uses for its memory.
PerRun<std::vector<Ref<Canvas>>> sortedLayers;

/// Visits `object` and its subtree in drawing order, for as far down as `visit` answers true.
template <class F>
void Walk(GameObject& object, const CanvasState& state, const F& visit) {
    // Nothing below an empty clip is visited; a canvas with `overrideSorting` down there still
    // gets its turn as a layer.
    if (state.clip.width <= 0 || state.clip.height <= 0 || !visit(object, state))
        return;
    ForEachActiveChild(object, [&](GameObject& child) {
        const Ref<Canvas> nested = child.GetComponent<Canvas>();
        // An overriding canvas is walked as a layer of its own and would otherwise be visited
        // twice.
        if (nested && (!nested->enabled() || nested->overrideSorting))
            return;
        // A copy for each child, so that siblings do not affect one another.
        CanvasState own = state;
        own.Enter(child);
        Walk(child, own, visit);
    });
}

template <class F>
void WalkLayers(const F& visit) {
    // All walks share this list, so `visit` must not start another one, which would clear it under
    // the loop.
    std::vector<Ref<Canvas>>& layers = *sortedLayers;
    layers.clear();
    const auto order = [](Ref<Canvas> canvas) { return canvas->sortingOrder; };
    // Goes in after its equals, which puts the later activated in front: orders 0, 5, 0 become
    // first, third, second.
    for (const Ref<Canvas> canvas : *active)
        if (canvas->isLayer())
            layers.insert(std::ranges::upper_bound(layers, canvas->sortingOrder, {}, order), canvas);
    for (const Ref<Canvas> canvas : layers) {
        Guarded("a canvas", canvas, [&] {
            // The state comes from all ancestors, so a disabled canvas higher up hides a nested
            // layer too.
            if (const CanvasState state = CanvasState::Of(*canvas->gameObject()); state.shown)
                Walk(*canvas->gameObject(), state, visit);
        });
    }
}

/// From back to front.
template <class F>
void ForEachHit(Vector2 screenPoint, F found) {
    // Answering false passes over the children as well.
    WalkLayers([&](GameObject& object, const CanvasState& state) {
        if (!state.blocksRaycasts || !state.clip.Contains(screenPoint))
            return false;
        // An object is found once, however many of its graphics catch the point.
        bool hit = false;
        ForEachEnabled<Graphic>(object, [&](const Graphic& graphic) { hit |= graphic.Catches(screenPoint); });
        if (hit)
            found(object);
        return true;
    });
}

} // namespace

void Canvases::Raycast(Vector2 screenPoint, std::vector<Ref<GameObject>>& hits) {
    hits.clear();
    ForEachHit(screenPoint, [&](GameObject& object) { hits.push_back(&object); });
    // The walk runs from back to front, while callers get the frontmost first.
    std::ranges::reverse(hits);
}

Ref<GameObject> Canvases::FrontmostAt(Vector2 screenPoint) {
    Ref<GameObject> frontmost;
    // Each later hit lies further in front and replaces the last; without a hit the result stays
    // null.
    ForEachHit(screenPoint, [&](GameObject& object) { frontmost = &object; });
    return frontmost;
}

void Canvases::FitScreen() {
    for (const Ref<Canvas> canvas : *active)
        canvas->FitScreen();
}

void Canvases::UpdateLayout() {
    // Comes first, so that layouts start from root rectangles that match the present screen.
    FitScreen();
    for (const Ref<Canvas> canvas : *active)
        if (canvas->isRootCanvas())
            Guarded("a layout", canvas, [&] { Layout::Update(*canvas->gameObject()); });
}

void Canvases::Paint(OverlayList& list) {
    list.quads.clear();
    list.atlasGeneration = Atlas::current().generation();
    const float canvasScale = Canvas::scaleFactor();
    WalkLayers([&](GameObject& object, const CanvasState& state) {
        // Alphas multiply down through the groups, so the subtree is skipped too. ForEachHit makes
        // no such test, and a fully faded object can still be hit.
        if (state.alpha <= 0)
            return false;
        ForEachEnabled<ICanvasElement>(object, [&](ICanvasElement& element) {
            CanvasPainter painter(list, state, object.transform()->localToWorld(), canvasScale);
            element.Paint(painter);
        });
        return true;
    });
}

// A canvas switched off and on again goes to the end, and so in front of others with the same
// `sortingOrder`.
void Canvases::Add(Ref<Canvas> canvas) {
    active->push_back(canvas);
}

void Canvases::Remove(Ref<Canvas> canvas) {
    std::erase(*active, canvas);
}

} // namespace Engine
