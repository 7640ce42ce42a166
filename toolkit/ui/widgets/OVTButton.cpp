/*
 * Subscribes to the button beside it at creation and answers its clicks with a vibration.
 */
#include "toolkit/ui/widgets/OVTButton.h"

#include "engine/core/Errors.h"
#include "engine/platform/Platform.h"
#include "toolkit/ui/haptics/Haptic.h"

namespace OrvantaTools::UI {

void OVTButton::OnPressed() {
    // Comes before the sound check, so the vibration happens even when that throws.
    if (haptic)
        Haptic::Vibrate();
    if (sound)
        throw InvalidOperationError("audio is not enabled");
}

void OVTButton::OnCreated() {
    // This class only reads the flag. An `InitInEditMode` that should run once has to set it.
    if (!Platform::current().device().app.isPlaying && !initedInEditMode)
        InitInEditMode();
    button = GetComponent<Button>();
    button->onClick.Subscribe(this, &OVTButton::OnPressed);
}

void OVTButton::Describe(TypeBuilder<OVTButton>& type) {
    type.Field("haptic", &OVTButton::haptic)
        .Field("sound", &OVTButton::sound)
        .Field("initedInEditMode", &OVTButton::initedInEditMode);
}

} // namespace OrvantaTools::UI
