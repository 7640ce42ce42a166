/*
 * Turns changes of a character's state into animator triggers, using the names of the enum's
 * values.
 */
#include "game/spare/character/CharacterView.h"

namespace Marlox {

void Describe(TypeBuilder<CharacterState>& type) {
    type.Value("Idle", CharacterState::Idle).Value("Walk", CharacterState::Walk);
}

void CharacterView::SetState(CharacterState state) {
    if (state != _state)
        animator->SetTrigger(EnumName(state));
    // Remembering the state lets callers repeat it freely: a drag asks for `Walk` at each
    // movement, but the trigger fires once.
    _state = state;
}

void CharacterView::Describe(TypeBuilder<CharacterView>& type) {
    type.Implements<ISkinSettable>()
        .Field("_state", &CharacterView::_state)
        .Private()
        .Field("animator", &CharacterView::animator)
        .Field("_skins", &CharacterView::_skins);
}

} // namespace Marlox
