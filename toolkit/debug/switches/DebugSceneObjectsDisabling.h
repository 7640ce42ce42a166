#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "toolkit/debug/switches/DebugDisablerToggleView.h"

#include <vector>

namespace OrvantaTools::DebugTools {

/// Lists a row for each group of switchable scene objects, under its own object.
class DebugSceneObjectsDisabling : public Component {
public:
    Ref<DebugDisablerToggleView> rowTemplate;
    Ref<LayoutGroup> layout; ///< Enabled on every other frame.

    static void Describe(TypeBuilder<DebugSceneObjectsDisabling>& type);

protected:
    void OnFrame() override;

private:
    std::vector<Ref<DebugDisablerToggleView>> shown;
};

} // namespace OrvantaTools::DebugTools
