#pragma once

#include "toolkit/ui/widgets/ToggleView.h"

namespace OrvantaTools::Audio {

/// Switches the target frame rate between the high and the low one. The choice is not stored.
class HighFPSSettingsView : public ToggleView {
public:
    bool value() const override;
    void setValue(bool value) override;
};

} // namespace OrvantaTools::Audio
