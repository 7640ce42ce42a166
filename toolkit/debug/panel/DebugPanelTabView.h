#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/debug/panel/DebugPanelItemView.h"

#include <optional>
#include <vector>

namespace OrvantaTools::DebugTools {

/// The heading above a page.
class DebugPanelItemHeader : public Component {
public:
    Ref<Text> header;

    static void Describe(TypeBuilder<DebugPanelItemHeader>& type);
};

/// One tab of the debug panel. It makes its pages when it is first shown.
class DebugPanelTabView : public Component {
public:
    Ref<DebugPanelItemHeader> headerTemplate;
    Ref<GameObject> multipleItemsParentObject;   ///< Shown for a list of pages.
    Ref<Transform> multipleItemsParentTransform; ///< Holds that list.
    Ref<Transform> singleItemParent;             ///< Shown instead when the first page fills the tab.

    /// Takes the page templates, at least one, and orders them by priority.
    void SetItems(std::vector<Ref<DebugPanelItemView>> templates);

    static void Describe(TypeBuilder<DebugPanelTabView>& type);

protected:
    void OnActivated() override;

private:
    void AddPageUnderHeader(Ref<DebugPanelItemView> pageTemplate);

    std::vector<Ref<DebugPanelItemView>> pageTemplates;
    std::optional<std::vector<Ref<DebugPanelItemView>>> items;
};

} // namespace OrvantaTools::DebugTools
