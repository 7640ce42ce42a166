/*
 * Keeps two parallel lists, in which the button at an index shows the page at the same index.
 * Buttons come from the fields or from `AddTab`; `Bind` ties each to its index, and a click leads
 * to `SetShownTab`.
 */
#include "toolkit/ui/widgets/TabView.h"

#include "engine/core/Errors.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/math/VectorMath.h"
#include "toolkit/foundation/scene/SceneObjects.h"

namespace OrvantaTools::UI {

void TabView::SetShownTab(int tabInd) {
    if (tabs.size() < tabButtons.size())
        throw OutOfRangeError("a tab button has no page");
    this->tabInd = tabInd;
    // A page's hooks may rebuild the view.
    for (int i = 0; i < std::ssize(tabButtons) && i < std::ssize(tabs); ++i) {
        // A copy, because activating the page may change the list while this button is still
        // needed.
        const Ref<Button> button = tabButtons[i];
        tabs[i]->SetActive(i == tabInd);
        button->setInteractable(i != tabInd);
    }
}

void TabView::AddTab(const std::string& name, Ref<GameObject> tab, Ref<Button> tabButtonPrefab) {
    tab->setName(name);
    const Ref<Button> button = Instantiate(tabButtonPrefab);
    // The index the new page is about to get, so this must precede the `push_back` calls, and both
    // lists must be equally long.
    Bind(button, static_cast<int>(tabs.size()));
    button->gameObject()->setName(name + "TabButton");
    button->transform()->GetChild(0)->GetComponent<Text>()->setText(name);
    tabButtons.push_back(button);
    tabs.push_back(tab);
    // Places all the buttons again, as one more can change the share per line. With two lines,
    // going from two buttons to three moves the second button up to the first line.
    UpdateButtonsParenting();
}

void TabView::Clear() {
    // Without lines the buttons sit directly under the view, so everything else under it is
    // destroyed as well.
    if (tabButtonLines.empty())
        Utils::DestroyChildren(transform());
    for (const Ref<HorizontalLayoutGroup> line : tabButtonLines)
        Utils::DestroyChildren(line->transform());
    tabButtons.clear();
    tabs.clear();
}

void TabView::UpdateButtonsParenting() {
    const std::size_t lines = tabButtonLines.size();
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        const Ref<Transform> button = tabButtons[i]->transform();
        if (lines == 0) {
            button->SetParent(transform());
        } else {
            // Seven buttons on three lines give 3, 3 and 1. Four give 2, 2 and 0, so a line can
            // stay empty.
            const std::size_t perLine = (tabButtons.size() + lines - 1) / lines;
            button->SetParent(tabButtonLines[i / perLine]->transform());
        }
        // Clears depth, scale and rotation left from the template or the former parent.
        button->setLocalPosition(Utils::ZTo0(button->localPosition()));
        button->setLocalScale(Vector3(1));
        button->setLocalRotation({});
    }
}

void TabView::OnCreated() {
    for (int i = 0; i < std::ssize(tabButtons); ++i)
        Bind(tabButtons[i], i);
    // Replaces whatever `tabInd` held before.
    SetShownTab(startTabInd);
}

void TabView::Bind(Ref<Button> button, int index) {
    // A tab that is added before the view's creation comes here twice.
    button->onClick.Unsubscribe(this);
    button->onClick.Subscribe(this, [this, index] { SetShownTab(index); });
}

void TabView::Describe(TypeBuilder<TabView>& type) {
    type.Field("tabButtonLines", &TabView::tabButtonLines)
        .Field("tabButtons", &TabView::tabButtons)
        .Field("tabs", &TabView::tabs)
        .Field("startTabInd", &TabView::startTabInd)
        .Field("tabInd", &TabView::tabInd)
        .Method("SetShownTab", &TabView::SetShownTab);
}

} // namespace OrvantaTools::UI
