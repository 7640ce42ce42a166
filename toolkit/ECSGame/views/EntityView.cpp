/*
 * Collects an object's view parts once at creation, then forwards the entity to them in two
 * separate passes, normal and late.
 */
#include "toolkit/ECSGame/views/EntityView.h"

namespace OrvantaTools::ECSGame {

void EntityView::OnCreated() {
    views = gameObject()->GetComponents<IEntityView>();
    lateViews = gameObject()->GetComponents<IEntityLateFrameView>();
}

void EntityView::UpdateView(Entity e) {
    // Stored before the loop, so a part that reads e() already gets the new entity.
    e_ = e;
    for (const Ref<IEntityView> part : views)
        part->UpdateView(e);
}

void EntityView::LateFrameView(Entity e) {
    for (const Ref<IEntityLateFrameView> part : lateViews)
        part->LateFrameView(e);
}

} // namespace OrvantaTools::ECSGame
