#pragma once

#include "engine/core/Object.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

/// Logic that works on entities. The world makes one of a class on request and owns it for the run.
class EntitySystem : public Object {
public:
    using Family = EntitySystem;

    /// The record of the system's own class.
    const TypeDescriptor& type() const { return *type_; }

    /// Whether the world runs `OnUpdate` every frame.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    static void Describe(TypeBuilder<EntitySystem>&) {}

protected:
    EntitySystem() = default;

    /// Once, when the world has made the system.
    virtual void OnCreated() {}
    virtual void OnUpdate() = 0;

private:
    friend class EntityWorld;

    const TypeDescriptor* type_ = nullptr;
    bool enabled_ = true;
};

/// Attributes of a system class, for whoever orders systems: it runs after, or before, every system that is a
/// `systemType`. A class may carry any number of them.
struct UpdateAfter {
    static constexpr bool inherited = true;
    const TypeDescriptor* systemType = nullptr;
};
struct UpdateBefore {
    static constexpr bool inherited = true;
    const TypeDescriptor* systemType = nullptr;
};

} // namespace Engine
