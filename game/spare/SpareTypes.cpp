/*
 * Registers the spare components with a code module, together with the enum that one of them has
 * as a field. The types come from two namespaces, `Marlox` and `HcUtils`, hence the using
 * directive inside the function.
 */
#include "game/spare/SpareTypes.h"

#include "game/spare/FogDisabler.h"
#include "game/spare/InputProcessor.h"
#include "game/spare/Motions.h"
#include "game/spare/ObjectSelector.h"
#include "game/spare/character/CharacterMover.h"
#include "game/spare/character/CharacterRotator.h"
#include "game/spare/character/CharacterSkinSetter.h"
#include "game/spare/character/CharacterView.h"
#include "game/spare/character/JoystickCharacterController.h"
#include "game/spare/character/PlayerCharacter.h"
#include "game/spare/character/SimpleRagdoll.h"

namespace Marlox {

void AddSpareTypes(CodeModule& module) {
    using namespace HcUtils;
    // `CharacterState` is an enum and can't have a static `Describe` member, so a free function of
    // that name lists its values.
    module.Add<JoystickCharacterController, PlayerCharacter, CharacterMover, CharacterRotator, CharacterView,
               CharacterState, CharacterSkinSetter, SimpleRagdoll>();
    module.Add<InputProcessor, ObjectSelector, TweenJiggle, TweenSpinning, TransformRotator, FogDisabler>();
}

} // namespace Marlox
