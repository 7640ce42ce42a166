#pragma once

#include "engine/core/Task.h"
#include "engine/scene/GameObject.h"

#include <cstdint>

namespace Engine {

/// A behaviour or a piece of data on a `GameObject`. The scene calls its hooks; an exception that leaves one
/// is logged and the others still run. A subclass that overrides a protected hook calls its base's.
class Component : public Object {
public:
    using Family = Component;

    Ref<GameObject> gameObject() const { return gameObject_; }
    Ref<Transform> transform() const;
    const std::string& name() const { return gameObject_->name(); }
    /// The record of the component's own class.
    const TypeDescriptor& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// True from `OnActivated` until `OnDeactivated`.
    bool isActiveAndEnabled() const { return activated_; }
    bool canRunRoutines() const override;

    template <class T>
    Ref<T> GetComponent() const {
        return gameObject_->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return gameObject_->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return gameObject_->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return gameObject_->GetComponentsInChildren<T>(includeInactive);
    }

    static void Describe(TypeBuilder<Component>& type);

protected:
    /// The constructor runs before the component has an object or its authored fields, also in a template.
    Component() = default;

    /// Once, when the object is first active, even if the component is disabled. All references are filled.
    virtual void OnCreated() {}
    /// Each time the component becomes active and enabled.
    virtual void OnActivated() {}
    /// Once, after the first activation and before the first per-frame hook.
    virtual void OnStarted() {}
    virtual void OnDeactivated() {}
    /// Once, at destruction, if the component was created. It is still alive during the call.
    virtual void OnDisposed() {}
    /// The app goes to the background (true) or comes back (false).
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Hierarchy;
    friend class Hooks;

    enum Phase : std::uint8_t { FixedStep = 1, Frame = 2, LateFrame = 4 };

    // Override these like the others. They are private because they must not be called: each default takes
    // the component off that phase's list, so that a component without the hook costs nothing per frame.
    virtual void OnFixedStep() { idlePhases_ |= FixedStep; }
    virtual void OnFrame() { idlePhases_ |= Frame; }
    virtual void OnLateFrame() { idlePhases_ |= LateFrame; }

    GameObject* gameObject_ = nullptr;
    const TypeDescriptor* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool activated_ = false;
    bool started_ = false;
    bool disposed_ = false;
    std::uint8_t idlePhases_ = 0;
    std::uint8_t listedPhases_ = 0;
};

} // namespace Engine
