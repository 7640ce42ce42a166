#pragma once

#include "engine/entities/EntityManager.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory_resource>
#include <vector>

namespace Engine {

/// Describes entities by the types of the components and buffer elements that they carry.
struct EntityQuery {
    std::vector<const TypeDescriptor*> all;  ///< Each of these.
    std::vector<const TypeDescriptor*> any;  ///< At least one of these, unless the list is empty.
    std::vector<const TypeDescriptor*> none; ///< Not one of these.
};

/// The entities that matched a query at one moment, in world order. The world may change while it is walked.
/// A small one lives wholly on the stack, so per-frame code can take one without allocating.
class EntitySnapshot {
public:
    EntitySnapshot(const EntityManager& manager, const EntityQuery& query);
    /// The entities that carry `type` and all of `others`.
    EntitySnapshot(const EntityManager& manager, const TypeDescriptor& type,
                   std::initializer_list<const TypeDescriptor*> others = {});

    auto begin() const { return entities_.begin(); }
    auto end() const { return entities_.end(); }
    int count() const { return static_cast<int>(entities_.size()); }

private:
    alignas(Entity) std::array<std::byte, 64 * sizeof(Entity)> storage_;
    std::pmr::monotonic_buffer_resource memory_{storage_.data(), storage_.size()};
    std::pmr::vector<Entity> entities_{&memory_};
};

} // namespace Engine
