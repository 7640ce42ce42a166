#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "game/windows/effects/BaseHCEffectsList.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"

namespace Marlox {

/// A pool of the copies of one particle system, to be a field of a component.
struct EffectsList {
    std::vector<Ref<ParticleSystem>> list;
    Ref<ParticleSystem> effectTemplate;
    Ref<Transform> parent;

    /// Activates the first effect whose object is inactive, or a new one, at a point of the world.
    Ref<ParticleSystem> PlayEffect(Vector3 position);
    /// Destroys every effect.
    void Clear();

    static void Describe(TypeBuilder<EffectsList>& type);
};

/// Plays an effect from either kind of pool.
class EffectsManager : public ComponentHasInstance<EffectsManager> {
public:
    BaseHCEffectsList defaultEffect;

    auto PlayEffect(EffectsList& pool, Vector3 position) { return pool.PlayEffect(position); }
    auto PlayEffect(BaseHCEffectsList& pool, Vector3 position) { return pool.PlayEffect(position); }

    static void Describe(TypeBuilder<EffectsManager>& type);
};

} // namespace Marlox
