#pragma once

#include "engine/core/PerRun.h"

#include <span>
#include <vector>

namespace Engine {

/// Base of a component class `T` whose active members the engine walks, such as renderers or colliders.
/// Joining and leaving take constant time; the order changes only when one leaves.
template <class T>
class ActiveList {
public:
    /// Valid until a member is activated or deactivated.
    static std::span<T* const> allActive() { return *members_; }

protected:
    /// For `OnActivated`.
    void JoinActive() {
        index_ = members_->size();
        members_->push_back(static_cast<T*>(this));
    }
    /// For `OnDeactivated`.
    void LeaveActive() {
        T* last = (*members_)[index_] = members_->back();
        last->ActiveList::index_ = index_;
        members_->pop_back();
    }

private:
    static inline PerRun<std::vector<T*>> members_;
    std::size_t index_ = 0;
};

} // namespace Engine
