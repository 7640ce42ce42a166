/*
 * Creates systems on first request, one per exact class, and updates the enabled ones in turn.
 */
#include "engine/entities/EntityWorld.h"

#include "engine/core/Errors.h"
#include "engine/core/Guard.h"
#include "engine/core/PerRun.h"

#include <fmt/format.h>

namespace Engine {

EntityWorld& EntityWorld::current() {
    static PerRun<EntityWorld> world;
    return *world;
}

Ref<EntitySystem> EntityWorld::GetOrCreateSystem(const TypeDescriptor& type) {
    for (const auto& system : systems_)
        if (system->type_ == &type)
            return system.get();
    if (!type.Is(TypeOf<EntitySystem>()) || type.isAbstract || !type.operations.createObject)
        throw ArgumentError(fmt::format("{} is no system class that can be created", type.name));

    EntitySystem* system =
        systems_.emplace_back(static_cast<EntitySystem*>(type.operations.createObject())).get();
    // The system is already listed and gets its type before the hook runs, so OnCreated can read
    // type() and a nested request for the same class finds this system instead of making a second.
    system->type_ = &type;
    system->OnCreated();
    return system;
}

void EntityWorld::Update() {
    // By index, since a system may create another.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (EntitySystem& system = *systems_[i]; system.enabled())
            Guarded("OnUpdate", &system, [&] { system.OnUpdate(); });
}

} // namespace Engine
