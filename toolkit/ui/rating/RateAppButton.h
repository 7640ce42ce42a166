#pragma once

#include "engine/core/Event.h"
#include "engine/ui/controls/Button.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// Makes a button open the game's page in the store.
class RateAppButton : public Component {
public:
    Ref<Button> button; ///< May be absent.
    /// Raised after the page was opened.
    Event<> onPressed;

    virtual void OnRatePressed();

    static void Describe(TypeBuilder<RateAppButton>& type);

protected:
    void OnCreated() override;
};

} // namespace OrvantaTools::UI
