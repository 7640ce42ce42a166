#pragma once

#include "engine/ui/layout/LayoutElement.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// An entry of a layout group that can give up its room while its own object stays active.
class DisablableLayoutElement : public Component {
public:
    Ref<GameObject> shownParent;      ///< Shown and hidden with the entry; may be absent.
    Ref<LayoutElement> layoutElement; ///< Added on first use when absent.

    virtual void SetShown(bool shown) { SetShown(gameObject(), shownParent, layoutElement, shown); }

    /// The same for any object. An empty `layoutElement` is filled.
    static void SetShown(Ref<GameObject> layoutObject, Ref<GameObject> shownObject,
                         Ref<LayoutElement>& layoutElement, bool shown);
    static void SetShown(Ref<GameObject> layoutObject, Ref<LayoutElement>& layoutElement, bool shown);

    static void Describe(TypeBuilder<DisablableLayoutElement>& type);
};

} // namespace OrvantaTools::UI
