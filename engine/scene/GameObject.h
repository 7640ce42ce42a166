#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class Transform;

/// Keeps an object out of tools that list the scene.
enum class HideFlags { None, NotEditable, HideAndDontSave };
void Describe(TypeBuilder<HideFlags>& type);

/// A named node of a scene or a template. It owns its components, the first of which is its `Transform`, and
/// its children. Searches go in hierarchy order: an object's components, then each child's subtree.
/// The `T` of a search is a component class or an interface.
class GameObject final : public Object {
public:
    ~GameObject() override;

    /// A new object under `parent`, or at the root of the scene.
    static Ref<GameObject> Create(std::string name, Ref<Transform> parent = {});
    /// The same, with a `RectTransform`.
    static Ref<GameObject> CreateRect(std::string name, Ref<Transform> parent = {});

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Ref<Transform> transform() const;

    int layer = 0;
    HideFlags hideFlags = HideFlags::None;

    bool activeSelf() const { return activeSelf_; }
    /// Whether the object is in the scene and it and all its ancestors are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Runs the hooks of the whole subtree before it returns.
    void SetActive(bool active);
    /// Whether the object belongs to a template, where nothing gets a hook.
    bool isTemplate() const;

    /// On an active object the component's `OnCreated` and `OnActivated` run before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(AddComponent(TypeOf<T>()).get());
    }
    /// Throws `ArgumentError` when the type is no component class that can be created.
    Ref<Component> AddComponent(const TypeDescriptor& type);

    int componentCount() const { return static_cast<int>(components_.size()); }
    Ref<Component> GetComponentAt(int index) const;
    Ref<Component> GetComponent(const TypeDescriptor& type) const;

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }
    /// Searches this object and its ancestors, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent_ ? own : parent_->GetComponentInParent<T>();
    }
    /// Searches this object and its descendants; without `includeInactive`, not those switched off.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        Ref<T> found;
        Walk(includeInactive, [&](const GameObject& object) { return !(found = object.GetComponent<T>()); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        Walk(includeInactive, [&](const GameObject& object) { return object.AppendComponents(found), true; });
        return found;
    }

    static void Describe(TypeBuilder<GameObject>& type);

private:
    friend class Hierarchy;
    friend class Transform;

    GameObject() = default;

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
    }
    /// Visits the subtree until `visit` returns false.
    template <class F>
    bool Walk(bool includeInactive, const F& visit) const {
        if (!includeInactive && !activeSelf_)
            return true;
        if (!visit(*this))
            return false;
        for (const auto& child : children_)
            if (!child->Walk(includeInactive, visit))
                return false;
        return true;
    }

    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isSceneRoot_ = false;
    bool keptAcrossLoads_ = false;
    bool dying_ = false;
};

} // namespace Engine
