/*
 * Each frame matches the rows under this object to the current groups and gives each row its
 * group's name, by which the row then finds its members.
 */
#include "toolkit/debug/switches/DebugSceneObjectsDisabling.h"

#include "toolkit/foundation/scene/InstanceLists.h"

namespace OrvantaTools::DebugTools {

void DebugSceneObjectsDisabling::Describe(TypeBuilder<DebugSceneObjectsDisabling>& type) {
    type.Field("rowTemplate", &DebugSceneObjectsDisabling::rowTemplate)
        .Field("layout", &DebugSceneObjectsDisabling::layout);
}

void DebugSceneObjectsDisabling::OnFrame() {
    using Row = DebugDisablerToggleView;
    // `shown` carries the rows over from one frame to the next.
    Utils::UpdateInstancesList(shown, Row::goToDisable(), rowTemplate, transform(),
                               [](const Row::Group& group, Ref<Row> row) { row->Show(group.name); });
    layout->setEnabled(!layout->enabled());
}

} // namespace OrvantaTools::DebugTools
