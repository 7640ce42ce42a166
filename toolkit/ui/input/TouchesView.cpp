/*
 * Mirrors the manager's touches with markers from a pool. Each frame `OnFrame` collects the
 * touches by id and compares them with the markers in use: a new id takes a marker, a missing one
 * makes its marker disappear, and the rest follow their touches. `Disappear` returns the marker
 * only after its clip.
 */
#include "toolkit/ui/input/TouchesView.h"

#include "engine/scene/Lifetime.h"
#include "toolkit/foundation/scene/InstanceLists.h"
#include "toolkit/ui/input/TouchView.h"
#include "toolkit/ui/input/TouchesManager.h"

namespace OrvantaTools {

Ref<TouchView> TouchesView::CreateaInstance() {
    return Instantiate(prefab, transform());
}

void TouchesView::InitPool() {
    for (int i = 0; i < StartCount; ++i) {
        const Ref<TouchView> marker = CreateaInstance();
        marker->gameObject()->SetActive(false);
        pool.push(marker);
    }
}

Ref<TouchView> TouchesView::GetFromPool() {
    // The pool grows on demand: with two markers at the start, a third touch makes one more, which
    // later joins the queue.
    if (pool.empty())
        pool.push(CreateaInstance());
    const Ref<TouchView> marker = pool.front();
    pool.pop();
    marker->Appear();
    return marker;
}

Ref<TouchView> TouchesView::CreateTouch() {
    const Ref<TouchView> marker = GetFromPool();
    marker->Appear();
    return marker;
}

void TouchesView::OnCreated() {
    ComponentHasInstance::OnCreated();
    InitPool();
}

void TouchesView::OnFrame() {
    touchesFromInput.clear();
    // When switched off, the map stays empty, so markers still in use disappear, and the manager
    // is not asked at all.
    if (showTouches)
        for (const Touch& touch : TouchesManager::instance()->touches)
            touchesFromInput.emplace(touch.id, touch);
    // When one of several fingers lifts, the manager's list is empty for a frame, so the markers
    // of the others disappear too and fresh ones take over.
    Utils::UpdateInstancesDictionary(
        touchViewsFromInputTouches, touchesFromInput, [this](const Touch&) { return GetFromPool(); },
        [](Ref<TouchView> marker) { marker->Disappear(); },
        [](const Touch& touch, Ref<TouchView> marker) { marker->setScreenPos(touch.currScreenCoo()); });
}

void TouchesView::Describe(TypeBuilder<TouchesView>& type) {
    type.Base<ComponentHasInstance>()
        .Field("prefab", &TouchesView::prefab)
        .Field("uiCamera", &TouchesView::uiCamera)
        .Field("StartCount", &TouchesView::StartCount)
        .Field("showTouches", &TouchesView::showTouches);
}

} // namespace OrvantaTools
