#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "game/Game.h"
#include "game/spare/character/CharacterSkinSetter.h"

#include <cstdint>
#include <vector>

namespace Marlox {

enum class CharacterState { Idle, Walk };

void Describe(TypeBuilder<CharacterState>& type);

/// Drives a character's animator, which has a trigger named after each state.
class CharacterView : public Component, public ISkinSettable {
public:
    Ref<Animator> animator;
    std::vector<Ref<GameObject>> _skins;

    /// Fires the state's trigger, unless the character is in that state already.
    void SetState(CharacterState state);
    void SetSelfieIndex(int index) { animator->SetInteger("SelfieIndex", index); }
    /// This character has one look.
    void SetSkin(std::int64_t) override {}

    static void Describe(TypeBuilder<CharacterView>& type);

private:
    CharacterState _state = CharacterState::Idle;
};

} // namespace Marlox
