/*
 * Tells the type builder the page's base panel class and its three references, and holds no other
 * logic of the page.
 */
#include "toolkit/debug/ChromaKey/ChromaKeyDebugView.h"

namespace OrvantaTools::DebugTools::ChromaKey {

void ChromaKeyDebugView::Describe(TypeBuilder<ChromaKeyDebugView>& type) {
    type.Base<OVTModuleDebugPanel>()
        .Field("enabledCheckbox", &ChromaKeyDebugView::enabledCheckbox)
        .Field("enabledParent", &ChromaKeyDebugView::enabledParent)
        .Field("sceneDisabling", &ChromaKeyDebugView::sceneDisabling);
}

} // namespace OrvantaTools::DebugTools::ChromaKey
