/*
 * Describes the panel's settings by name, on top of what the settings base describes.
 */
#include "toolkit/foundation/authoring/OVTLocalSettings.h"

namespace OrvantaTools {

void OVTLocalSettings::Describe(TypeBuilder<OVTLocalSettings>& type) {
    // The strings are independent of the C++ identifiers: renaming a member leaves its described
    // name as it was. A new member stays out of the description until it gets an entry of its own
    // in this chain.
    type.Base<SettingsScriptable>()
        .Field("showAllModules", &OVTLocalSettings::showAllModules)
        .Field("alphabetOrder", &OVTLocalSettings::alphabetOrder)
        .Field("shownParentModuleDefine", &OVTLocalSettings::shownParentModuleDefine)
        .Field("OVTEditable", &OVTLocalSettings::OVTEditable)
        .Field("updatesShown", &OVTLocalSettings::updatesShown)
        .Field("updatesShowOnlyNotCompleted", &OVTLocalSettings::updatesShowOnlyNotCompleted)
        .Field("updatesShowOnlyRelevant", &OVTLocalSettings::updatesShowOnlyRelevant)
        .Field("wizardShown", &OVTLocalSettings::wizardShown)
        .Field("wizardQuestionInd", &OVTLocalSettings::wizardQuestionInd)
        .Field("wizardAnswers", &OVTLocalSettings::wizardAnswers)
        .Field("openedPrefab", &OVTLocalSettings::openedPrefab);
}

} // namespace OrvantaTools
