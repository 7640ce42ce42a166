#pragma once

#include "engine/animation/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "toolkit/foundation/settings/SettingsScriptable.h"

namespace OrvantaTools {

/// The pictures of the touch markers.
class TouchSettings : public SettingsScriptable<TouchSettings> {
public:
    Ref<Sprite> picNormal;
    Ref<Sprite> picPressed;
    bool okIfNoPics = false;

    static void Describe(TypeBuilder<TouchSettings>& type);
};

/// One marker of the published `TouchesView`.
class TouchView : public Component {
public:
    Ref<Animation> anim;
    Ref<AnimationClip> appear;
    Ref<AnimationClip> disappear;
    Ref<AnimationClip> idle;
    Ref<Image> picPressed;    ///< May be absent.
    Ref<Image> picNotPressed; ///< May be absent.
    bool isTapping = false;   ///< Whether `idle` plays whenever nothing else does.

    Vector2 screenPos() const { return screenPos_; }
    /// Places the marker under that screen point.
    void setScreenPos(Vector2 screenPos);
    void setTargetWorldPos(Vector3 worldPos);
    Ref<RectTransform> parentRect();

    void Appear();
    /// Plays `disappear` and, after its length in real time, hides the marker and returns it to the pool.
    Task<> Disappear();

    static void Describe(TypeBuilder<TouchView>& type);

protected:
    void OnActivated() override;
    void OnFrame() override;

private:
    Vector2 screenPos_;
    Ref<RectTransform> parentRect_;
};

} // namespace OrvantaTools
