#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"

// The overlays of the toolkit's tutorial. These classes only hold what is authored.
namespace OrvantaTools::ECSGame::Tutorial {

/// Dims everything but one rectangle.
class Highlighter : public ComponentHasInstance<Highlighter> {
public:
    Ref<Text> helpText;
    Ref<RectTransform> dimMaskRect;
    Vector2 margin;

    static void Describe(TypeBuilder<Highlighter>& type);
};

/// Marks a button that the tutorial can point at.
class TutorialButton : public Component {
public:
    bool showTouch = false;
    Vector3 touchShift;

    static void Describe(TypeBuilder<TutorialButton>& type);
};

/// The character that speaks to the player.
class TutorialAssistantView : public ComponentHasInstance<TutorialAssistantView> {
public:
    Ref<Text> textLabel;
    Ref<GameObject> parent;
    Ref<Animator> anim;
    Ref<GameObject> canCloseParent;
    float letterDelay = 0.1f; ///< Seconds.
    Ref<TutorialButton> tutorialButton;

    static void Describe(TypeBuilder<TutorialAssistantView>& type);
};

} // namespace OrvantaTools::ECSGame::Tutorial
