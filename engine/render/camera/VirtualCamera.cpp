/*
 * Picks the live virtual camera by a rising turn number. When the latest one leaves, the one
 * activated before it is live again.
 */
#include "engine/render/camera/VirtualCamera.h"

#include <algorithm>

namespace Engine {

Ref<VirtualCamera> VirtualCamera::live() {
    return allActive().empty() ? nullptr : std::ranges::max(allActive(), {}, &VirtualCamera::turn_);
}

void VirtualCamera::OnActivated() {
    const Ref<VirtualCamera> last = live();
    // With turns 0 and 1 active, the newcomer gets 2.
    turn_ = last ? last->turn_ + 1 : 0;
    JoinActive();
}

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("orthographicSize", &VirtualCamera::orthographicSize)
        .Field("follow", &VirtualCamera::follow);
}

} // namespace Engine
