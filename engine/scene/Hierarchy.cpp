/*
 * Owns the scene and template trees and carries out creation, moves, activity changes and
 * destruction. An activity change first marks the subtree and then syncs the hooks of the
 * components it touched. Destruction switches an object off, disposes its components, expires it
 * and parks it in `remains`, which `EndFrame` frees. Hooks may call back into this code at several
 * of these steps, so the state is set before they run and checked again after.
 */
#include "engine/scene/Hierarchy.h"

#include "engine/core/Guard.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

struct Trees {
    Hierarchy::Objects scene;
    Hierarchy::Objects templates;
    // Ids, not pointers, because an entry may be destroyed by other means before the frame ends.
    std::vector<ObjectId> doomed;
    /// Destroyed, but a caller further up the stack may still be inside them.
    std::vector<std::unique_ptr<Object>> remains;
};
PerRun<Trees> trees;

/// Takes `item` out of its owners. The search starts at the back, where most removals happen.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    // `item` must be among the owners. The base of a reverse iterator lies one past its element:
    // for b in {a, b, c} it points at c, and minus one gives b.
    const auto place =
        std::ranges::find(owners.rbegin(), owners.rend(), &item, &std::unique_ptr<T>::get).base() - 1;
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

} // namespace

const Hierarchy::Objects& Hierarchy::sceneRoots() {
    return trees->scene;
}

Hierarchy::Objects& Hierarchy::SiblingsOf(const GameObject& object) {
    // The answer follows `parent_` and `isSceneRoot_`, so these must match the list that really
    // holds the object.
    return object.parent_ ? object.parent_->children_ : object.isSceneRoot_ ? trees->scene : trees->templates;
}

GameObject& Hierarchy::NewObject(std::string name, const TypeDescriptor& transformType, GameObject* parent) {
    GameObject& object = *(parent ? parent->children_ : trees->templates).emplace_back(new GameObject);
    object.name_ = std::move(name);
    object.parent_ = parent;
    // The transform goes in while the list is empty, which makes it the first component.
    NewComponent(object, transformType);
    return object;
}

Component& Hierarchy::NewComponent(GameObject& object, const TypeDescriptor& type) {
    if (type.isAbstract || !type.operations.createObject || !type.Is(TypeOf<Component>()))
        throw ArgumentError(fmt::format("{} is not a component that can be created", type.name));
    // The first component is exempt, as it is the transform itself.
    if (!object.components_.empty() && type.Is(TypeOf<Transform>()))
        throw ArgumentError(fmt::format("{} has a transform already", object.name_));
    Component& component =
        *object.components_.emplace_back(static_cast<Component*>(type.operations.createObject()));
    // Set after construction, so a component's constructor cannot reach its object.
    component.gameObject_ = &object;
    component.type_ = &type;
    return component;
}

std::unique_ptr<GameObject> Hierarchy::Detach(GameObject& object) {
    // The list has to be found before the two fields that identify it are cleared.
    std::unique_ptr<GameObject> detached = Take(SiblingsOf(object), object);
    object.parent_ = nullptr;
    object.isSceneRoot_ = false;
    return detached;
}

void Hierarchy::Move(GameObject& object, GameObject* parent) {
    std::unique_ptr<GameObject> moved = Detach(object);
    // The new place is written first, so that `SiblingsOf` returns the new list. The object
    // becomes the last sibling, and its activity is left for the caller to refresh.
    object.parent_ = parent;
    object.isSceneRoot_ = !parent;
    SiblingsOf(object).push_back(std::move(moved));
}

void Hierarchy::MarkActivity(GameObject& object, std::vector<Component*>& changed) {
    // A dying object counts as inactive whatever its own switch says. The parent's flag must be up
    // to date, so parents are marked before children.
    const bool active = object.activeSelf_ && !object.dying_ &&
                        (object.parent_ ? object.parent_->activeInHierarchy_ : object.isSceneRoot_);
    // Descendants depend on this flag, so if it stays the same the subtree needs no visit.
    if (std::exchange(object.activeInHierarchy_, active) == active)
        return;
    // A transform has no hooks.
    for (const auto& component : std::span(object.components_).subspan(1)) {
        if (!active)
            component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : object.children_)
        MarkActivity(*child, changed);
}

void Hierarchy::RefreshActivity(GameObject& object) {
    RefreshActivity(std::array{&object});
}

void Hierarchy::RefreshActivity(std::span<GameObject* const> objects) {
    // Hooks wait until marking is done. They then see final flags throughout, and cannot alter the
    // child lists during the walk.
    std::vector<Component*> changed;
    for (GameObject* object : objects)
        MarkActivity(*object, changed);
    Hooks::Sync(changed);
}

void Hierarchy::Expire(GameObject& object) {
    object.Expire();
    for (const auto& component : object.components_)
        component->Expire();
    for (const auto& child : object.children_)
        Expire(*child);
}

void Hierarchy::Destroy(GameObject& object) {
    // The mark also stops nested calls, as when a component's `OnDisposed` destroys its own
    // object.
    if (!object.alive() || std::exchange(object.dying_, true))
        return;
    // With `dying_` set this deactivates the subtree, so deactivation comes before disposal.
    RefreshActivity(object);
    // Inactive components are included. The list holds references because one component's hook may
    // destroy another, which is then skipped.
    for (const Ref<Component> component : object.GetComponentsInChildren<Component>(true))
        if (component)
            Hooks::Dispose(*component);
    if (!object.alive()) // A hook destroyed an ancestor.
        return;
    Expire(object);
    trees->remains.push_back(Detach(object));
}

void Hierarchy::Destroy(Component& component) {
    if (component.type_->Is(TypeOf<Transform>()))
        throw ArgumentError("a transform is only destroyed with its object");
    Hooks::Dispose(component);
    // If a hook has destroyed it already, it is no longer in the owner's list for `Take` to find.
    if (!component.alive())
        return;
    component.Expire();
    trees->remains.push_back(Take(component.gameObject_->components_, component));
}

// The id must be that of a game object or a component, since `EndFrame` casts whatever is not the
// former to the latter.
void Hierarchy::DestroyAtEndOfFrame(ObjectId objectOrComponent) {
    trees->doomed.push_back(objectOrComponent);
}

void Hierarchy::DestroyScene(bool evenKept) {
    // Everything is switched off before anything is disposed, and hooks may add roots meanwhile.
    for (bool found = true; found;) {
        // Gathered first because `Destroy` removes roots from the list being read.
        std::vector<GameObject*> leaving;
        for (const auto& root : trees->scene)
            if (evenKept || !root->keptAcrossLoads_)
                leaving.push_back(root.get());
        // Writes the field directly, as `SetActive` would run one root's hooks while the others
        // were still on.
        for (GameObject* root : leaving)
            root->activeSelf_ = false;
        RefreshActivity(leaving);
        // A root that a hook has destroyed meanwhile is still held in `remains`, so its pointer is
        // valid and `Destroy` returns at once.
        for (GameObject* root : leaving)
            Destroy(*root);
        // A root added by a hook is caught by another pass; the loop ends with a pass that finds
        // none to remove.
        found = !leaving.empty();
    }
}

void Hierarchy::EndFrame() {
    // The size is read anew each time, so destructions that hooks request here are handled in this
    // same frame. An index survives the growth of the vector, which an iterator might not.
    for (std::size_t i = 0; i < trees->doomed.size(); ++i) {
        Object* doomed = trees->doomed[i].Find();
        if (auto* object = dynamic_cast<GameObject*>(doomed))
            Destroy(*object);
        else if (doomed)
            Guarded("a deferred destruction", doomed, [&] { Destroy(static_cast<Component&>(*doomed)); });
    }
    trees->doomed.clear();
    // A stopped routine's locals may still point into its component.
    Flows::FreeStopped();
    // The list is swapped out before it is freed, so a destructor that destroys something else
    // adds to a fresh list, not the one being cleared.
    std::exchange(trees->remains, {}).clear();
}

} // namespace Engine
