#pragma once

#include "toolkit/ui/haptics/Haptic.h"
#include "toolkit/ui/widgets/ToggleView.h"

namespace OrvantaTools {

/// The user's switch for haptic pulses.
class HapticSettingsView : public ToggleView {
public:
    bool value() const override { return Haptic::on(); }
    void setValue(bool value) override { Haptic::setOn(value); }
};

/// Marks the part of a settings screen that old devices have no use for. It has no behaviour.
class HapticSettingsDisableOnOldView : public Component {
public:
    Ref<GameObject> parent;

    static void Describe(TypeBuilder<HapticSettingsDisableOnOldView>& type);
};

} // namespace OrvantaTools
