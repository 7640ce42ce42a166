/*
 * Ties a toggle to the sound manager and keeps no state of its own: IsOn() is always true and
 * setIsOn() does nothing, so it reads on.
 */
#pragma once

#include "game/board/SoundManager.h"
#include "toolkit/ui/widgets/ToggleView.h"

namespace Marlox {

/// The settings window's sound switch.
class SoundSettingsView : public ToggleView {
public:
    Ref<SoundManager> soundManager;

    bool value() const override { return soundManager->IsOn(); }
    void setValue(bool on) override { soundManager->setIsOn(on); }

    static void Describe(TypeBuilder<SoundSettingsView>& type) {
        type.Base<ToggleView>().Field("soundManager", &SoundSettingsView::soundManager);
    }
};

} // namespace Marlox
