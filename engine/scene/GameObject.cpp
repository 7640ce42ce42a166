/*
 * Creates live objects, finds components and switches objects on and off. Changes to ownership and
 * activity go through `Hierarchy`, and hooks run through `Hooks`. An object is built first and has
 * its activity refreshed last, so hooks meet it already in its place.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Hierarchy.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/RectTransform.h"

#include <fmt/format.h>

namespace Engine {
namespace {

Ref<GameObject> CreateLive(std::string name, const TypeDescriptor& transformType, Ref<Transform> parent) {
    GameObject* parentObject = parent.isSet() ? parent->gameObject().get() : nullptr;
    GameObject& object = Hierarchy::NewObject(std::move(name), transformType, parentObject);
    // `NewObject` puts a parentless object among the templates, so it must be moved to the scene
    // roots before the refresh, or it would stay inactive.
    if (!parentObject)
        Hierarchy::Move(object, nullptr);
    Hierarchy::RefreshActivity(object);
    return &object;
}

} // namespace

void Describe(TypeBuilder<HideFlags>& type) {
    type.Value("None", HideFlags::None)
        .Value("NotEditable", HideFlags::NotEditable)
        .Value("HideAndDontSave", HideFlags::HideAndDontSave);
}

// Defined here because the header only declares `Component`, and destroying the owned components
// needs the complete type.
GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent) {
    return CreateLive(std::move(name), TypeOf<Transform>(), parent);
}

Ref<GameObject> GameObject::CreateRect(std::string name, Ref<Transform> parent) {
    return CreateLive(std::move(name), TypeOf<RectTransform>(), parent);
}

Ref<Transform> GameObject::transform() const {
    // The cast relies on `NewObject` adding the transform before any other component.
    return static_cast<Transform*>(components_.front().get());
}

void GameObject::SetActive(bool active) {
    // Setting the same value again runs no hooks.
    if (std::exchange(activeSelf_, active) != active)
        Hierarchy::RefreshActivity(*this);
}

bool GameObject::isTemplate() const {
    // The root decides for its whole tree: a root that is not a scene root belongs to a template.
    return parent_ ? parent_->isTemplate() : !isSceneRoot_;
}

Ref<Component> GameObject::AddComponent(const TypeDescriptor& type) {
    Component& component = Hierarchy::NewComponent(*this, type);
    Hooks::Sync(component);
    return &component;
}

Ref<Component> GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= componentCount())
        throw OutOfRangeError(fmt::format("{} has no component {}", name_, index));
    return components_[index].get();
}

Ref<Component> GameObject::GetComponent(const TypeDescriptor& type) const {
    // The first component in order whose class is `type` or derives from it wins.
    for (const auto& component : components_)
        if (component->type().Is(type))
            return component.get();
    return {};
}

void GameObject::Describe(TypeBuilder<GameObject>& type) {
    type.Property("name", &GameObject::name, &GameObject::setName)
        .Method("SetActive", &GameObject::SetActive, {"active"});
}

} // namespace Engine
