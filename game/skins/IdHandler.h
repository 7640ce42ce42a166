#pragma once

#include "engine/core/Ref.h"
#include "game/Game.h"

#include <cstdint>
#include <span>

namespace BaseHC {

/// An item of a list in which each has an id of its own.
class IdContainer {
public:
    static constexpr std::int64_t noId = -1;

    virtual ~IdContainer() = default;

    virtual std::int64_t Id() const = 0;
    virtual void setId(std::int64_t value) = 0;
};

/// The upkeep of such lists while they are authored.
namespace IdHandler {

/// An id that no item has; `noId` when a thousand draws found none.
std::int64_t GetRandomId(std::span<const Ref<IdContainer>> list);
/// Gives a fresh id to every item that has none, or that repeats the one before it, as a new copy does.
void CheckListIds(std::span<const Ref<IdContainer>> list);

} // namespace IdHandler
} // namespace BaseHC
