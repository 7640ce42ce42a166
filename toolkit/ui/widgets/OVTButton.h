#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/controls/Button.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// Adds haptic feedback to the button on its object.
class OVTButton : public Component {
public:
    bool haptic = false;
    /// The toolkit's audio is switched off: with a sound, a press throws `InvalidOperationError`.
    Ref<AudioClip> sound;
    bool initedInEditMode = false;
    Ref<Button> button; ///< Found at creation.

    /// For a subclass to set itself up when it is created in edit mode, until `initedInEditMode` is set.
    virtual void InitInEditMode() {}
    virtual void OnPressed();

    static void Describe(TypeBuilder<OVTButton>& type);

protected:
    void OnCreated() override;
};

} // namespace OrvantaTools::UI
