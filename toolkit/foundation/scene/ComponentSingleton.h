#pragma once

#include "engine/scene/Lifetime.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

/// Base of a component that exists once in a run: made on first access and kept across scene loads. A later
/// copy destroys its own object. `TSelf` is the subclass.
template <class TSelf>
class ComponentSingleton : public Component {
public:
    static Ref<TSelf> instance() { return EnsureExists(); }

    static Ref<TSelf> EnsureExists() {
        if (!_instance)
            _instance = GameObject::Create(TypeOf<TSelf>().name)->template AddComponent<TSelf>();
        return _instance;
    }

    static void Describe(TypeBuilder<ComponentSingleton>&) {}

protected:
    ComponentSingleton() = default;

    void OnCreated() override {
        if (_instance) {
            Destroy(gameObject());
            return;
        }
        _instance = static_cast<TSelf*>(this);
        KeepAcrossLoads(gameObject());
    }

    void OnDisposed() override {
        if (_instance.objectId() == objectId())
            _instance = nullptr;
    }

private:
    static inline Ref<TSelf> _instance;
};

} // namespace OrvantaTools
