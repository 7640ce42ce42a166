/*
 * Adds boxed elements to the shared list and checks indexes into it.
 */
#include "engine/entities/EntityBuffer.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

namespace Engine {

void EntityBuffer::AppendBoxed(const Value& element) {
    // The element is stored into a fresh slot first, so a failed conversion leaves the list
    // unchanged.
    const Value slot = elementType_->Create();
    elementType_->Store(slot, element);
    elements_->push_back(slot);
}

const Value& EntityBuffer::Slot(int index) const {
    if (index < 0 || index >= length())
        throw OutOfRangeError(fmt::format("the buffer of {} has no element {}", elementType_->name, index));
    return (*elements_)[index];
}

} // namespace Engine
