#pragma once

#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

#include <map>
#include <string>

namespace OrvantaTools::DebugTools {

/// Counts the enabled copies of the template that carries it, for the budget of that template.
class PerformanceTemplate : public Component {
public:
    std::string templateName; ///< The authoring tool fills an empty one with the object's name.

    /// By template name. An entry stays when its count falls back to 0.
    static const std::map<std::string, int>& shownCounts();
    static int GetCount(const std::string& templateName);

    static void Describe(TypeBuilder<PerformanceTemplate>& type);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ChangeCount(int delta);
};

} // namespace OrvantaTools::DebugTools
