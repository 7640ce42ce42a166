#pragma once

#include "engine/core/Ref.h"
#include "engine/entities/EntityManager.h"
#include "engine/entities/EntitySystem.h"

#include <memory>
#include <vector>

namespace Engine {

/// Entities and the systems that work on them.
class EntityWorld {
public:
    /// The default world, which lasts for the run.
    static EntityWorld& current();

    EntityManager& manager() { return manager_; }

    /// The world's one system of that class. Throws `ArgumentError` when the type is no system class that can
    /// be created.
    Ref<EntitySystem> GetOrCreateSystem(const TypeDescriptor& type);

    /// Runs every enabled system, in the order of creation. For the host.
    void Update();

private:
    EntityManager manager_;
    std::vector<std::unique_ptr<EntitySystem>> systems_;
};

} // namespace Engine
