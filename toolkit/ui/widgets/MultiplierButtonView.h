#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// A badge for a running multiplier, with a fill for its time. It animates in and out.
class MultiplierButtonView : public Component {
public:
    static constexpr const char* StartAnimTrigger = "activate";
    static constexpr const char* FinishAnimTrigger = "deactivate";

    Ref<Animator> animator;
    Ref<AnimationClip> deactivationClip; ///< The object stays active for this clip's length after a hide.
    Ref<Text> multiplier;
    Ref<Image> remainingTimeFill; ///< May be absent.

    float deactivationDuraton() const { return deactivationClip->length; }
    virtual void UpdateView(bool shown, double multiplier, float elapsed, float duration);

    static void Describe(TypeBuilder<MultiplierButtonView>& type);

protected:
    void OnFrame() override;

private:
    void Hide(bool wasShown);

    bool shown = false;
    bool isHiding = false;
    float hidingRemainingTime = 0;
};

} // namespace OrvantaTools::UI
