/*
 * Passes each shape straight to the subscribers of one shared event and stores none.
 */
#include "engine/gizmos/Gizmos.h"

#include "engine/core/PerRun.h"

namespace Engine::Gizmos {
namespace {
PerRun<Event<const Gizmo&>> drawn;
} // namespace

Event<const Gizmo&>& Drawn() {
    return *drawn;
}

void Draw(const Gizmo& gizmo) {
    drawn->Raise(gizmo);
}

} // namespace Engine::Gizmos
