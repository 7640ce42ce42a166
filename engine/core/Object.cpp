#include "engine/core/Object.h"

#include "engine/core/Flow.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

struct SlotTable {
    std::vector<Detail::ObjectSlot> slots;
    std::vector<std::uint32_t> free;
};

/// Never destroyed, so that a static `Ref` can be tested at any time.
SlotTable& Table() {
    static auto* table = new SlotTable;
    return *table;
}

} // namespace

Detail::ObjectSlot* Detail::objectSlots = nullptr;

Object::Object() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        id_.slot = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back({nullptr, 1});
        Detail::objectSlots = table.slots.data();
    } else {
        id_.slot = table.free.back();
        table.free.pop_back();
    }
    table.slots[id_.slot].object = this;
    id_.generation = table.slots[id_.slot].generation;
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    if (!alive())
        return;
    StopAllRoutines();
    Detail::ObjectSlot& entry = Detail::objectSlots[id_.slot];
    entry.object = nullptr;
    if (++entry.generation != 0) // A slot that has used up its generations is retired.
        Table().free.push_back(id_.slot);
}

void Object::StopAllRoutines() {
    if (std::exchange(startedRoutines_, false))
        Flows::StopOwnedBy(id_);
}

int Object::AliveCount() {
    return static_cast<int>(Table().slots.size() - Table().free.size());
}

} // namespace Engine
