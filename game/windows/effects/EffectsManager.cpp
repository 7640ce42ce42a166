/*
 * Lends out particle systems, taking an inactive object as the sign of a free one. Nothing here
 * switches an effect off again, so one that stays active is not reused and the pool grows instead.
 */
#include "game/windows/effects/EffectsManager.h"

#include "engine/scene/Lifetime.h"

#include <algorithm>

namespace Marlox {

Ref<ParticleSystem> EffectsList::PlayEffect(Vector3 position) {
    auto idle =
        std::ranges::find_if(list, [](auto effect) { return effect && !effect->gameObject()->activeSelf(); });
    // `emplace_back` returns the new entry, so a copy is kept for later as well as played now:
    // with two effects, both active, the list grows to three.
    const Ref<ParticleSystem> effect =
        idle != list.end() ? *idle : list.emplace_back(Instantiate(effectTemplate, parent));
    effect->transform()->setPosition(position);
    effect->gameObject()->SetActive(true);
    return effect;
}

void EffectsList::Clear() {
    for (const Ref<ParticleSystem> effect : std::exchange(list, {}))
        if (effect)
            Destroy(effect->gameObject());
}

void EffectsList::Describe(TypeBuilder<EffectsList>& type) {
    type.Class()
        .Attribute(Serializable{})
        .Field("effectTemplate", &EffectsList::effectTemplate)
        .Field("parent", &EffectsList::parent);
}

void EffectsManager::Describe(TypeBuilder<EffectsManager>& type) {
    type.Base<ComponentHasInstance>().Field("defaultEffect", &EffectsManager::defaultEffect);
}

} // namespace Marlox
