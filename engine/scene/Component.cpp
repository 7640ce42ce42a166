/*
 * Links a component's enabled flag and routines to the state of its object.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Hooks.h"
#include "engine/scene/Transform.h"

namespace Engine {

Ref<Transform> Component::transform() const {
    return gameObject_->transform();
}

void Component::setEnabled(bool enabled) {
    // Before creation the flag is merely stored; afterwards `Sync` brings the hooks in line with
    // it.
    enabled_ = enabled;
    if (created_)
        Hooks::Sync(*this);
}

bool Component::canRunRoutines() const {
    // `enabled_` plays no part, so a disabled component can still run routines.
    return alive() && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::Describe(TypeBuilder<Component>& type) {
    type.Property("name", &Component::name).Property("enabled", &Component::enabled, &Component::setEnabled);
}

} // namespace Engine
