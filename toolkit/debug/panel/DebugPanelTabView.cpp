/*
 * Fills one tab with copies of its page templates. `SetItems` comes first and only stores and
 * sorts them; the first activation makes the copies, and later ones find `items` set and keep
 * them. The first template decides the layout: either it alone fills the tab, or all of them are
 * listed under headings.
 */
#include "toolkit/debug/panel/DebugPanelTabView.h"

#include "engine/scene/Lifetime.h"
#include "engine/scene/RectTransform.h"
#include "toolkit/debug/panel/LanscapeDebugPanelView.h"
#include "toolkit/ui/layout/FillParentRect.h"

#include <algorithm>

namespace OrvantaTools::DebugTools {

void DebugPanelItemHeader::Describe(TypeBuilder<DebugPanelItemHeader>& type) {
    type.Field("header", &DebugPanelItemHeader::header);
}

void DebugPanelTabView::SetItems(std::vector<Ref<DebugPanelItemView>> templates) {
    pageTemplates = std::move(templates);
    // Stable, so pages of equal priority keep the order of the settings: priorities 0, -1, 0 put
    // the second page first and leave the other two as they were.
    std::ranges::stable_sort(pageTemplates, {},
                             [](Ref<DebugPanelItemView> page) { return page->sortPriority(); });
}

void DebugPanelTabView::Describe(TypeBuilder<DebugPanelTabView>& type) {
    type.Field("headerTemplate", &DebugPanelTabView::headerTemplate)
        .Field("multipleItemsParentObject", &DebugPanelTabView::multipleItemsParentObject)
        .Field("multipleItemsParentTransform", &DebugPanelTabView::multipleItemsParentTransform)
        .Field("singleItemParent", &DebugPanelTabView::singleItemParent);
}

void DebugPanelTabView::OnActivated() {
    // An engaged `items` means that the pages are made, so switching between tabs keeps their
    // state.
    if (items)
        return;
    items.emplace();
    // Needs at least one template; `RegisterPages` makes a tab only for a page that it then adds.
    const Ref<DebugPanelItemView> first = Utils::At(pageTemplates, 0);
    const bool whole = first->wholeTab();
    multipleItemsParentObject->SetActive(!whole);
    singleItemParent->gameObject()->SetActive(whole);
    if (whole) {
        // The other templates of the tab are not copied in this case. A page that wants the whole
        // tab but is not first gets a heading in the list like the rest.
        items->push_back(Instantiate(first, singleItemParent));
        UI::FillParentRect::Fill(RectOf(items->back()));
    } else {
        for (const Ref<DebugPanelItemView> pageTemplate : pageTemplates)
            AddPageUnderHeader(pageTemplate);
    }
    // Comes last, because it looks for masks among the children and has to find those of the new
    // pages.
    LanscapeDebugPanelView::Init(transform());
}

void DebugPanelTabView::AddPageUnderHeader(Ref<DebugPanelItemView> pageTemplate) {
    // The heading is made before its page under the same parent, so it precedes the page in the
    // list. Only the page goes into `items`.
    Instantiate(headerTemplate, multipleItemsParentTransform)
        ->header->setText(pageTemplate->whereToShow().module);
    items->push_back(Instantiate(pageTemplate, multipleItemsParentTransform));
}

} // namespace OrvantaTools::DebugTools
