/*
 * Switches, names and destroys scene objects. Most of the destroying functions first ask whether
 * the application is playing, and choose between deferred and immediate destruction by the answer.
 * The two that clear children share one backward walk and differ in the action they hand to it.
 */
#include "toolkit/foundation/scene/SceneObjects.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Lifetime.h"
#include "toolkit/foundation/scene/SceneSearch.h"
#include "toolkit/foundation/sequences/Iteration.h"
#include "toolkit/foundation/sequences/Searching.h"

namespace OrvantaTools::Utils {
namespace {

bool IsPlaying() {
    return Platform::current().device().app.isPlaying;
}

/// Skips a child that the hooks of a sibling have destroyed meanwhile.
void ForEachChildFromLast(Ref<Transform> tr, void (*action)(Ref<GameObject>)) {
    // From the last child down, so that removing one leaves the indices of those still to visit
    // unchanged.
    ForEachDownTo(tr->children(), [action](Ref<Transform> child) {
        if (child)
            action(child->gameObject());
    });
}

} // namespace

void SetActiveSafe(Ref<GameObject> go, bool val) {
    if (go)
        go->SetActive(val);
}

void SetActiveSafe(Ref<Component> c, bool val) {
    if (c)
        c->gameObject()->SetActive(val);
}

void Safe(Ref<Component> component, const std::function<void()>& action) {
    // An empty `std::function` throws when called, hence the second test.
    if (component && action)
        action();
}

Ref<Transform> GetChild(Ref<Transform> transform, std::string_view name) {
    return Find(transform->children(), [name](Ref<Transform> child) { return child->name() == name; });
}

std::string FullName(Ref<Transform> transform) {
    const Ref<Transform> parent = transform->parent();
    // The recursion ends at the root, which has no parent and gives its bare name.
    return parent ? FullName(parent) + "." + transform->name() : transform->name();
}

void SetLayerRecursively(Ref<GameObject> go, int layer) {
    // The walk starts with `go` itself and includes inactive objects.
    IterateChildren(go, [layer](Ref<GameObject> object) { object->layer = layer; });
}

void DestroyEditOrPlayMode(Ref<GameObject> go) {
    if (IsPlaying())
        Destroy(go);
    else
        DestroyImmediate(go);
}

void DestroyAlways(Ref<Transform> tr) {
    DestroyEditOrPlayMode(tr->gameObject());
}

bool DestroyIfPlaying(Ref<Component> component) {
    if (IsPlaying())
        Destroy(component);
    return IsPlaying();
}

void DestroyChildren(Ref<Transform> tr) {
    // While the game plays, the children are still attached when this returns, so a child count
    // read straight afterwards includes them.
    ForEachChildFromLast(tr, DestroyEditOrPlayMode);
}

void DestroyChildrenImmediate(Ref<Transform> tr) {
    ForEachChildFromLast(tr, DestroyImmediate);
}

} // namespace OrvantaTools::Utils
