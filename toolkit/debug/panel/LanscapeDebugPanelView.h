#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "toolkit/ui/layout/SafeRect.h"

namespace OrvantaTools::DebugTools {

/// Turns the panel's rectangle on its side, so that its portrait layout fills a landscape screen. It does so
/// at most once, on being activated, and never turns back.
class LanscapeDebugPanelView : public Component {
public:
    Ref<UI::SafeRect> safeRect;
    bool rotated = false;

    void Rotate();
    /// Switches off the rectangular masks in a subtree.
    static void Init(Ref<Transform> container);

    static void Describe(TypeBuilder<LanscapeDebugPanelView>& type);

protected:
    void OnActivated() override;
};

} // namespace OrvantaTools::DebugTools
