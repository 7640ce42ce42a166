#pragma once

#include "toolkit/ECSGame/Controller.h"

#include <cstdint>

namespace OrvantaTools::ECSGame {

/// Names an entity across runs, which its handle does not.
struct Id {
    /// Stands for no id.
    static constexpr std::int64_t none = -1;

    std::int64_t id = 0;

    static void Describe(TypeBuilder<Id>& type);
};

/// The saved counter of ids, on an entity of its own from the first request on.
struct Ids {
    std::int64_t maxUsedId = 0;

    static void Describe(TypeBuilder<Ids>& type);
};

/// Hands out ids and finds entities by them.
class IdsController : public Controller {
public:
    IdsController() { instance_ = this; }

    static Ref<IdsController> instance() { return instance_; }

    /// The next id of this world, from 1 on. The caller adds it to its entity.
    static Id CreateId();
    /// The last entity with that id, or the null entity.
    static Entity GetEntity(std::int64_t id);
    /// Does nothing when no entity has that id.
    static void RemoveEntity(std::int64_t id);

private:
    static inline Ref<IdsController> instance_;
};

namespace IdsUtils {
/// `Id::none` for the null entity and for one without an id.
std::int64_t GetId(Entity e);
} // namespace IdsUtils

} // namespace OrvantaTools::ECSGame
