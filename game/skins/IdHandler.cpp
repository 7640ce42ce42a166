/*
 * Draws ids that are unique within a list and puts them on items that need one.
 */
#include "game/skins/IdHandler.h"

#include "engine/core/Random.h"
#include "toolkit/foundation/math/Hash.h"

#include <algorithm>

namespace BaseHC::IdHandler {

std::int64_t GetRandomId(std::span<const Ref<IdContainer>> list) {
    constexpr int maxDraws = 1000;
    for (int draw = 0; draw < maxDraws; ++draw) {
        // The draw is scaled to at most a billion and then hashed, so ids spread beyond that
        // range.
        const std::int64_t id = Utils::ToHash(static_cast<std::int64_t>(Random::Unit() * 1e9f));
        if (std::ranges::none_of(list, [=](Ref<IdContainer> item) { return item->Id() == id; }))
            return id;
    }
    return IdContainer::noId;
}

// Of two equal neighbours the first keeps its id: 5, 5 becomes 5 and a fresh one.
void CheckListIds(std::span<const Ref<IdContainer>> list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->Id() == IdContainer::noId || (i > 0 && list[i]->Id() == list[i - 1]->Id()))
            list[i]->setId(GetRandomId(list));
}

} // namespace BaseHC::IdHandler
