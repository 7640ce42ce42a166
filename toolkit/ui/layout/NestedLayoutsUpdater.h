#pragma once

#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// Lays out the nested rows and columns of its object afresh each time it becomes active.
class NestedLayoutsUpdater : public Component {
public:
    /// Switches the object of every active row or column in `object` off and on, and lays it out at once.
    static void Do(Ref<GameObject> object);

protected:
    void OnActivated() override;

private:
    bool updating_ = false;
};

} // namespace OrvantaTools::UI
