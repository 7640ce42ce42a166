#pragma once

#include "engine/ui/controls/Button.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// Makes a button open the settings window. A game with a window of its own overrides the press.
class OpenSettings : public Component {
public:
    Ref<Button> button; ///< May be absent.

    virtual void OnOpenSettingsPressed();

    static void Describe(TypeBuilder<OpenSettings>& type);

protected:
    void OnCreated() override;
};

} // namespace OrvantaTools::UI
