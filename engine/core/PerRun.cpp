/*
 * Chains per-run values through their own `previous_` links, so enlisting one allocates nothing.
 */
#include "engine/core/PerRun.h"

#include <utility>

namespace Engine {
namespace {
PerRunBase* last = nullptr;
}

void PerRunBase::Enlist() {
    previous_ = std::exchange(last, this);
}

void PerRunBase::ResetAll() {
    // Each value is unlinked before its `Reset`, so one made by a running destructor is enlisted
    // and reset too.
    while (last)
        std::exchange(last, last->previous_)->Reset();
}

} // namespace Engine
