/*
 * Builds one button per theme by copying a template, and lets a click announce that theme's index
 * and tint its button. The position in `_themeSetButtons` is the theme's index throughout, so
 * buttons must be added in the order of the theme list.
 */
#include "game/debug/ThemesDebugPanelTab.h"

#include "engine/scene/Lifetime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "game/debug/MarloxDebugPanelTab.h"
#include "game/look/DefaultTheme.h"
#include "game/look/ThemeSet.h"

namespace BaseHC {

void ThemesDebugPanelTab::SetSkinSet(int themeIndex) {
    ThemeSet::ThemeSet::ThemeSetChanged().Raise(themeIndex);
    MarkSelected(themeIndex);
}

void ThemesDebugPanelTab::Describe(TypeBuilder<ThemesDebugPanelTab>& type) {
    type.Base<DebugPanelItemView>().Field("_themeSetButtonTemplate",
                                          &ThemesDebugPanelTab::_themeSetButtonTemplate);
}

void ThemesDebugPanelTab::OnPageCreated() {
    const auto themeSet = ThemeSet::ThemeSet::instance();
    // With no theme set the page stays without buttons, and marking a selection then does nothing.
    if (!themeSet)
        return;
    _themeSetButtonTemplate->gameObject()->SetActive(false);
    for (const auto& theme : themeSet->Themes())
        AddButton(theme->themeName);
}

void ThemesDebugPanelTab::OnActivated() {
    DebugPanelItemView::OnActivated();
    // The active theme can change while the page is closed, so the tint is refreshed at each
    // activation.
    MarkSelected(ThemeSet::ThemeSet::activeSet());
}

void ThemesDebugPanelTab::AddButton(const std::string& themeName) {
    // The count before the new button is added is its index: the third theme finds two buttons and
    // gets 2.
    const int themeIndex = static_cast<int>(_themeSetButtons.size());
    const Ref<Button> button =
        Instantiate(_themeSetButtonTemplate, _themeSetButtonTemplate->transform()->parent());
    button->gameObject()->setName(fmt::format("Theme{}", themeIndex));
    // The template was switched off before copying, so each copy has to be switched on.
    button->gameObject()->SetActive(true);
    if (const Ref<Text> label = button->GetComponentInChildren<Text>())
        label->setText(themeName);
    button->onClick.Subscribe(this, [this, themeIndex] { SetSkinSet(themeIndex); });
    _themeSetButtons.push_back(button);
}

void ThemesDebugPanelTab::MarkSelected(int themeIndex) {
    // Repaints all the buttons, which also clears the previous choice. An index outside the list
    // leaves none selected.
    for (int i = 0; i < std::ssize(_themeSetButtons); ++i)
        Marlox::MarloxDebugPanelTab::SetButtonSelected(_themeSetButtons[i], i == themeIndex);
}

} // namespace BaseHC
