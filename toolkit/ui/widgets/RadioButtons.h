#pragma once

#include "engine/core/Event.h"
#include "engine/ui/controls/Toggle.h"
#include "toolkit/foundation/Toolkit.h"

#include <vector>

namespace OrvantaTools::UI {

/// Toggles of which at most one is on. The index -1 means none.
class RadioButtons : public Component {
public:
    std::vector<Ref<Toggle>> toggles;
    int startInd = -1;
    /// Raised when a toggle changes the selection, but not by `setOnToggleInd`.
    Event<int> onToggleIndChanged;

    int onToggleInd() const { return _onToggleInd; }
    void setOnToggleInd(int index);
    /// Selects `startInd` and begins to listen to the toggles, once.
    void InitIfNeeded();

    static void Describe(TypeBuilder<RadioButtons>& type);

protected:
    void OnCreated() override { InitIfNeeded(); }

private:
    void OnToggled(int index, bool on);

    int _onToggleInd = -1;
    bool programChange = false;
    bool inited = false;
    bool initing = false;
};

} // namespace OrvantaTools::UI
