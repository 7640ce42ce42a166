#pragma once

#include "toolkit/ui/widgets/ToggleView.h"

namespace OrvantaTools::Audio {

/// Base of the switches of the audio module, which is switched off: they read off and stay off.
class SwitchedOffView : public ToggleView {
public:
    bool value() const override { return false; }
    void setValue(bool) override {}

    static void Describe(TypeBuilder<SwitchedOffView>& type) { type.Base<ToggleView>().Abstract(); }
};

class AudioSettingsView : public SwitchedOffView {};
class MusicSettingsView : public SwitchedOffView {};
class SoundSettingsView : public SwitchedOffView {};

} // namespace OrvantaTools::Audio
