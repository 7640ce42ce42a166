#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/Toolkit.h"

// The parts of the toolkit's skin screens. These classes only hold what is authored.
namespace OrvantaTools::ECSGame {

/// Base of the slot of one skin.
class SkinItemView : public Component {
public:
    Ref<Image> ico;
    Ref<Button> activateButton;
    Ref<GameObject> selectionParent;
    Ref<GameObject> unlockedParent;
    Ref<GameObject> lockedParent;
    Ref<ParticleSystem> unlockParticles;

    static void Describe(TypeBuilder<SkinItemView>& type);

protected:
    SkinItemView() = default;
};

/// Base of a page of slots.
class SkinsTabView : public Component {
public:
    Ref<Transform> slotsParent;
    Ref<SkinItemView> slotTemplate;

    static void Describe(TypeBuilder<SkinsTabView>& type);

protected:
    SkinsTabView() = default;
};

class MoneySkinTabView : public Component {
public:
    Ref<Button> unlockButton;
    Ref<Text> unlockPriceText;

    static void Describe(TypeBuilder<MoneySkinTabView>& type);
};

class ProgressSkinItemView : public Component {
public:
    Ref<Image> icoFilled;

    static void Describe(TypeBuilder<ProgressSkinItemView>& type);
};

class ProgressSkinTabView : public Component {};

} // namespace OrvantaTools::ECSGame
