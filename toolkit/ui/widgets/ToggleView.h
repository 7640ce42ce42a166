#pragma once

#include "engine/core/Event.h"
#include "engine/ui/controls/Button.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

/// An on/off switch for a value that is kept elsewhere. It reads the value when it becomes active and after
/// each press. Each reference may be absent.
class ToggleView : public Component {
public:
    Ref<Button> button;
    Ref<GameObject> onParent;  ///< Shown while the value is true.
    Ref<GameObject> offParent; ///< Shown while it is false.
    /// Raised after each press with the value as it then reads.
    Event<bool> onValueChanged;

    virtual bool value() const = 0;
    virtual void setValue(bool value) = 0;

    void UpdateView();
    virtual void OnTogglePressed();

    static void Describe(TypeBuilder<ToggleView>& type);

protected:
    void OnCreated() override;
    void OnActivated() override { UpdateView(); }
};

} // namespace OrvantaTools
