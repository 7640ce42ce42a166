/*
 * Runs the debug panel: it watches for the opening taps, shows or hides the menu, holds game time
 * and builds the tabs. Opening and closing, whether by tap, button, property or wrong code, pass
 * through `setShown`, which keeps the pause and the closing time in step with the menu. `InitTabs`
 * runs once on creation: it groups the page templates by tab and hands each group to a tab view,
 * which copies them later.
 */
#include "toolkit/debug/panel/DebugPanel.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "toolkit/ECSGame/time/GameTime.h"
#include "toolkit/debug/panel/DebugPanelItemView.h"
#include "toolkit/foundation/scene/InstanceLists.h"
#include "toolkit/foundation/settings/BuildMode.h"

#include <algorithm>
#include <string>
#include <utility>

namespace OrvantaTools::DebugTools {
namespace {

struct TabPages {
    std::string name;
    std::vector<Ref<DebugPanelItemView>> pages;
    // The smallest `sortPriority` among the pages, by which the tabs are ordered.
    float lowestPriority = 0;
};

/// Groups the pages of the settings by tab, in tab order, and tells each that the panel is being made.
std::vector<TabPages> RegisterPages(const DebugPanelSettings& settings) {
    std::vector<TabPages> tabs;
    for (const Ref<DebugPanelItemView> page : settings.itemViews) {
        if (!page)
            continue;
        // The place is asked of the template, as no copy of the page exists yet. A disabled module
        // is skipped before its tab is made, so a tab whose pages are all disabled does not
        // appear.
        const DebugPanelItemView::Place place = page->whereToShow();
        if (std::ranges::count(settings.disabledModules, place.module) > 0)
            continue;
        auto tab = std::ranges::find(tabs, place.tab, &TabPages::name);
        // The new tab starts with this page's own priority, not 0; otherwise a tab whose only page
        // has 5 would end up with a lowest of 0.
        if (tab == tabs.end())
            tab = tabs.insert(tab, {place.tab, {}, page->sortPriority()});
        tab->pages.push_back(page);
        tab->lowestPriority = std::min(tab->lowestPriority, page->sortPriority());
        page->OnDebugPanelCreated();
    }
    // Highest first: tabs whose lowest priorities are 0, 3 and -1 come out as 3, 0, -1. Equal tabs
    // keep the order in which the settings first name them. Pages inside a tab go the other way,
    // lowest first, and are sorted by `SetItems`.
    std::ranges::stable_sort(tabs, std::greater(), &TabPages::lowestPriority);
    return tabs;
}

bool IsInOpeningCorner(Vector2 point) {
    // In percents, so that a point exactly on the edge is not let in by rounding.
    constexpr int cornerPercents = 15;
    // The y axis grows upwards. On a 1080 by 1920 screen the corner is x below 162 and y above
    // 1632; x = 162 gives exactly 15 and is outside.
    const glm::dvec2 percents = glm::dvec2(point) * 100.0 / glm::dvec2(Screen::size());
    return percents.x < cornerPercents && percents.y > 100 - cornerPercents;
}

} // namespace

void DebugPanel::setShown(bool shown) {
    debugMenuParent->SetActive(shown);
    // Opening twice would mistake the panel's own pause for the game's, and closing twice the other way
    // round.
    const bool changes = std::exchange(opened_, shown) != shown;
    if (!shown) {
        if (changes)
            UnPause();
        // Set even when the panel was closed already, so `shownRecently` is also true just after a
        // start with the panel hidden.
        lastClosingTime = Time::realTime();
        return;
    }
    if (changes)
        Pause();
    // Asked again at each opening until a right code has been entered once.
    if (!BuildModeSettings::develop() && settings()->passwordIfNotDevelop && !passwordPassed)
        passwordView->Show([this](bool correct) { OnPasswordEntered(correct); });
}

bool DebugPanel::shownRecently() const {
    return shown() || Time::realTime() < lastClosingTime + SmallTime;
}

void DebugPanel::Pause() {
    // Remembers whether the pause is the panel's own. If the game was paused already, this is
    // false and closing leaves that pause alone.
    pausedWhenOpened = !GameTime::IsChangingSoft() && !GameTime::paused();
    if (pausedWhenOpened)
        GameTime::SetPause(true);
}

void DebugPanel::UnPause() {
    // Nothing is done if something else has lifted the pause in the meantime.
    if (pausedWhenOpened && !GameTime::IsChangingSoft() && GameTime::paused())
        GameTime::Unpause();
}

void DebugPanel::OnPasswordEntered(bool passwordCorrect) {
    if (passwordCorrect)
        passwordPassed = true;
    else
        setShown(false);
}

void DebugPanel::Describe(TypeBuilder<DebugPanel>& type) {
    type.Base<ComponentHasInstance>()
        .Field("debugMenuParent", &DebugPanel::debugMenuParent)
        .Field("passwordView", &DebugPanel::passwordView)
        .Field("closeButton", &DebugPanel::closeButton)
        .Field("tabView", &DebugPanel::tabView)
        .Field("tabButtonTemplate", &DebugPanel::tabButtonTemplate)
        .Field("tabTemplate", &DebugPanel::tabTemplate)
        .Field("tabsParent", &DebugPanel::tabsParent)
        .Property("shown", &DebugPanel::shown, &DebugPanel::setShown)
        .Method("OnOpenPressed", &DebugPanel::OnOpenPressed)
        .Method("OnClosePressed", &DebugPanel::OnClosePressed);
}

void DebugPanel::OnCreated() {
    ComponentHasInstance::OnCreated();
    // Brings the menu from its authored state to the one in the settings. `opened_` is still false
    // here, so starting shown pauses the game, and starting hidden lifts no pause.
    setShown(startsShown());
    if (closeButton)
        closeButton->onClick.Subscribe(this, &DebugPanel::OnClosePressed);
    InitTabs();
}

void DebugPanel::OnAppQuit() {
    // Quitting with the panel open brings no closing call, so the pause is lifted here.
    if (shown())
        UnPause();
}

void DebugPanel::InitTabs() {
    const std::vector<TabPages> tabs = RegisterPages(*settings());

    // Under an inactive parent no tab is activated, which would make its pages.
    tabsParent->gameObject()->SetActive(false);
    Utils::UpdateInstancesList(shownTabs, tabs, tabTemplate, tabsParent,
                               [](const TabPages& tab, Ref<DebugPanelTabView> view) {
                                   // The templates must be set before the tab is first activated,
                                   // because that is when it copies them. Each view is then
                                   // switched off itself, so that turning the parent back on
                                   // activates none of them.
                                   view->SetItems(tab.pages);
                                   view->gameObject()->SetActive(false);
                               });
    tabsParent->gameObject()->SetActive(true);

    // `shownTabs` holds one view per entry of `tabs`, in the same order, so one index serves both.
    for (std::size_t i = 0; i < tabs.size(); ++i)
        tabView->AddTab(tabs[i].name, shownTabs[i]->gameObject(), tabButtonTemplate);
    tabView->SetShownTab(tabView->startTabInd);
}

void DebugPanel::UpdateOpening() {
    if (!Input::mouseReleased() || !IsInOpeningCorner(Input::mousePosition()))
        return;
    const double now = Time::realTime();
    pressTimes.push_back(now);
    // Only the latest presses are kept. The lower bound of 1 keeps the list from being emptied
    // before `front` is read, even if the settings ask for 0.
    while (std::ssize(pressTimes) > std::max(presses(), 1))
        pressTimes.erase(pressTimes.begin());
    // With 3 presses in 2 seconds, releases at 10.0, 11.0 and 12.5 fail, since 10.0 is not after
    // 10.5. One more at 12.8 drops the 10.0, and 11.0 is after 10.8, so the panel switches.
    if (std::ssize(pressTimes) < presses() || pressTimes.front() <= now - pressesDuration())
        return;
    // Without this, a fourth quick tap would count with the last two and switch the panel back.
    pressTimes.clear();
    setShown(!shown());
}

} // namespace OrvantaTools::DebugTools
