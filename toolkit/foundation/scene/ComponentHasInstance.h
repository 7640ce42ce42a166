#pragma once

#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

/// Base of a component whose class publishes the one created or enabled last. `TSelf` is the subclass.
template <class TSelf>
class ComponentHasInstance : public Component {
public:
    /// It may be disabled or destroyed by now: test it before use.
    static Ref<TSelf> instance() { return instance_; }

    static void Describe(TypeBuilder<ComponentHasInstance>&) {}

protected:
    ComponentHasInstance() = default;

    void OnCreated() override { instance_ = static_cast<TSelf*>(this); }
    void OnActivated() override { instance_ = static_cast<TSelf*>(this); }

private:
    static inline Ref<TSelf> instance_;
};

} // namespace OrvantaTools
