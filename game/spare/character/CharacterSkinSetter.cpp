/*
 * Applies the controller's current skin at the start and passes on later changes. A derived class
 * supplies the controller; the base returns none and so does nothing.
 */
#include "game/spare/character/CharacterSkinSetter.h"

#include "game/skins/BaseHCSkinController.h"

namespace Marlox {

void CharacterSkinSetter::Describe(TypeBuilder<CharacterSkinSetter>& type) {
    type.Abstract().Field("skin", &CharacterSkinSetter::skin);
}

void CharacterSkinSetter::OnStarted() {
    const auto skinController = controller().As<BaseHC::ISkinController>();
    const auto skinSettable = skin.As<ISkinSettable>();
    if (!skinController || !skinSettable)
        return;
    skinSettable->SetSkin(skinController->GetSkinId());
    // The callback holds the object found above, so assigning `skin` later does not redirect it.
    skinController->Subscribe(this, [skinSettable](std::int64_t skinId) { skinSettable->SetSkin(skinId); });
}

} // namespace Marlox
