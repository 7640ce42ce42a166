#pragma once

#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// Each time it becomes active, shrinks its rectangle, which hangs on its parent's centre, until it lies
/// inside the parent. It never enlarges it.
class ScaleDownToFitInParent : public Component {
protected:
    void OnActivated() override;
};

} // namespace OrvantaTools::UI
