#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>
#include <vector>

namespace OrvantaTools::UI {

/// Pages of which one is shown, each with a button that shows it. The shown page's button cannot be pressed.
class TabView : public Component {
public:
    /// The rows over which added buttons are spread. Without any, they go directly under the view.
    std::vector<Ref<HorizontalLayoutGroup>> tabButtonLines;
    std::vector<Ref<Button>> tabButtons;
    std::vector<Ref<GameObject>> tabs; ///< The page of each button.
    int startTabInd = 0;
    int tabInd = 0;

    /// An index outside the lists shows no page. Throws `OutOfRangeError` when a button has no page.
    void SetShownTab(int tabInd);
    /// Appends a page, without showing it, and a copy of the button whose first child is labelled `name`.
    void AddTab(const std::string& name, Ref<GameObject> tab, Ref<Button> tabButtonPrefab);
    /// Destroys the buttons and forgets the pages.
    void Clear();
    /// Fills the lines in order, each with an equal share of the buttons, rounded up.
    void UpdateButtonsParenting();

    static void Describe(TypeBuilder<TabView>& type);

protected:
    void OnCreated() override;

private:
    void Bind(Ref<Button> button, int index);
};

} // namespace OrvantaTools::UI
