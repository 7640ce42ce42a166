/*
 * Plays effects from a pool, reusing one whose object is inactive and copying the template only
 * when none is idle.
 */
#include "game/windows/effects/BaseHCEffectsList.h"

#include "engine/scene/Lifetime.h"

#include <algorithm>

namespace BaseHC {

void BaseHCEffect::Destroy() {
    Engine::Destroy(gameObject());
}

Ref<IHCEffect> BaseHCEffectsList::PlayEffect(Vector3 position) {
    // Empty entries are skipped before their object is asked for.
    const auto idle =
        std::ranges::find_if(list, [](Ref<IHCEffect> e) { return e && !e->SceneObject()->activeSelf(); });
    const Ref<IHCEffect> effect =
        idle != list.end()
            ? *idle
            : list.emplace_back(Instantiate(effectTemplate, parent)->GetComponent<IHCEffect>());
    // Placed before it is shown, so that a reused effect does not appear where it last played.
    effect->Placement()->setPosition(position);
    effect->Show(true);
    return effect;
}

void BaseHCEffectsList::Clear() {
    // The exchange empties the list first, so a `PlayEffect` call during the destruction cannot
    // pick a dying effect.
    for (const Ref<IHCEffect> effect : std::exchange(list, {}))
        if (effect)
            effect->Destroy();
}

void BaseHCEffectsList::Describe(TypeBuilder<BaseHCEffectsList>& type) {
    type.Class()
        .Attribute(Serializable{})
        .Field("effectTemplate", &BaseHCEffectsList::effectTemplate)
        .Field("parent", &BaseHCEffectsList::parent);
}

} // namespace BaseHC
