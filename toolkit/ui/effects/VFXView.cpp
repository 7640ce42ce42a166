/*
 * Runs one pooled effect: `Show` starts a countdown, `OnFrame` runs it down and hands the view
 * back. In edit mode it only measures `duration`, which play mode then relies on.
 */
#include "toolkit/ui/effects/VFXView.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/particles/ParticleSystem.h"
#include "toolkit/ui/effects/VFXPool.h"

#include <algorithm>

namespace OrvantaTools {

void VFXView::Show(Vector3 position, Ref<VFXPool> pool) {
    this->pool = pool;
    transform()->setPosition(position);
    gameObject()->SetActive(true);
    // A `duration` still at its initial -1 ends the effect on its first frame.
    remaining = duration;
}

void VFXView::OnActivated() {
    if (Platform::current().device().app.isPlaying)
        return;
    duration = 0;
    for (const Ref<ParticleSystem> particles : GetComponentsInChildren<ParticleSystem>())
        duration = std::max(duration, particles->duration);
}

void VFXView::OnFrame() {
    if (!Platform::current().device().app.isPlaying)
        return;
    remaining -= Time::deltaTime();
    if (remaining > 0)
        return;
    // Deactivated first, so the pool's queue holds only inactive copies.
    gameObject()->SetActive(false);
    if (pool)
        pool->Return(this);
}

void VFXView::Describe(TypeBuilder<VFXView>& type) {
    type.Field("duration", &VFXView::duration);
}

} // namespace OrvantaTools
