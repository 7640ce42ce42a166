/*
 * Registers the authoring fields of the panel for reflection: first the parts that make up the
 * tabs, then seven pairs of a page template and its flag. A template and its flag are separate
 * fields, so a new pair needs both registered here. The flags start as false.
 */
#include "toolkit/debug/panel/DebugMenuEditor.h"

namespace OrvantaTools::DebugTools {

void DebugMenuEditor::Describe(TypeBuilder<DebugMenuEditor>& type) {
    using Self = DebugMenuEditor;
    type.Field("tabs", &Self::tabs)
        .Field("tabButtonTemplate", &Self::tabButtonTemplate)
        .Field("tabView", &Self::tabView)
        .Field("tabsParent", &Self::tabsParent);
    type.Field("logsTemplate", &Self::logsTemplate).Field("logs", &Self::logs);
    type.Field("adsTemplate", &Self::adsTemplate).Field("ads", &Self::ads);
    type.Field("iapTemplate", &Self::iapTemplate).Field("iap", &Self::iap);
    type.Field("configTemplate", &Self::configTemplate).Field("config", &Self::config);
    type.Field("performanceTemplate", &Self::performanceTemplate).Field("performance", &Self::performance);
    type.Field("ecsCommonTemplate", &Self::ecsCommonTemplate).Field("ecsCommon", &Self::ecsCommon);
    type.Field("chromaKeyTemplate", &Self::chromaKeyTemplate).Field("chromaKey", &Self::chromaKey);
}

} // namespace OrvantaTools::DebugTools
