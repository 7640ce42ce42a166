/*
 * Holds the panel's view filters and wizard progress as plain fields with defaults, and answers
 * the base class that they don't belong in the repository.
 */
#pragma once

#include "engine/scene/Component.h"
#include "toolkit/foundation/settings/SettingsScriptable.h"

#include <deque>

namespace OrvantaTools {

/// One developer's state of the toolkit's panel in the authoring tool.
class OVTLocalSettings : public SettingsScriptable<OVTLocalSettings> {
public:
    bool showAllModules = false;
    bool alphabetOrder = false;
    std::string shownParentModuleDefine;
    bool OVTEditable = false;
    bool updatesShown = true;
    bool updatesShowOnlyNotCompleted = true;
    bool updatesShowOnlyRelevant = true;
    bool wizardShown = true;
    int wizardQuestionInd = 0;
    // Unlike `std::vector<bool>`, a deque stores real `bool` objects, so an element can be bound
    // to a `bool&`.
    std::deque<bool> wizardAnswers;
    Ref<GameObject> openedPrefab;

    static void Describe(TypeBuilder<OVTLocalSettings>& type);

protected:
    bool inRepository() const override { return false; }
};

} // namespace OrvantaTools
