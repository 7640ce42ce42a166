#pragma once

#include "engine/scene/Component.h"
#include "toolkit/ECSGame/GameRoot.h"

namespace OrvantaTools::ECSGame {

/// The presenting counterpart of a controller: a component under the root, which calls it after the
/// controllers while it runs by itself. Derive from `ViewController`.
class ViewControllerBase : public Component {
public:
    virtual void InitDefault() {}
    virtual void OnInited() {}
    virtual void OnUpdate() {}

    template <class T>
    static Ref<T> Get() {
        return root()->Get<T>();
    }
    template <class T>
    static Ref<T> GetViewController() {
        return root()->GetViewController<T>();
    }

    static void Describe(TypeBuilder<ViewControllerBase>&) {}

protected:
    ViewControllerBase() = default;

    static Ref<GameRoot> root() { return GameRoot::instance(); }
    /// Adds a view controller of that class on an object of its own under the root's "ViewControllers".
    static Ref<Component> CreateUnderRoot(const TypeDescriptor& type);
};

/// Base of the view controller class `TSelf`.
template <class TSelf>
class ViewController : public ViewControllerBase {
public:
    /// The one that was constructed last.
    static Ref<TSelf> instance() { return instance_.As<TSelf>(); }

    /// The instance; failing that, one found under the root; failing that, a new one.
    static Ref<TSelf> EnsureInstance() {
        // Templates are constructed too, but must never be run.
        if (!instance_ || instance_->gameObject()->isTemplate())
            instance_ = root()->template GetComponentInChildren<TSelf>();
        if (!instance_)
            instance_ = CreateUnderRoot(TypeOf<TSelf>());
        return instance();
    }

    static void Describe(TypeBuilder<ViewController>& type) {
        type.template Base<ViewControllerBase>().Method("EnsureInstance", &EnsureInstance);
    }

protected:
    ViewController() { instance_ = this; }

private:
    static inline Ref<Component> instance_;
};

} // namespace OrvantaTools::ECSGame
