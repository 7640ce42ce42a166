/*
 * Shows the active theme once and then follows the shared change event; a default setter turns the
 * index into a theme, keeps it, and calls `Apply` if there is one.
 */
#include "game/look/ThemeSetter.h"

#include "game/look/ThemeSet.h"

namespace BaseHC::ThemeSet {

void ThemeSetter::Init() {
    UpdateView();
    ThemeSet::ThemeSetChanged().Subscribe(this, &ThemeSetter::SetTheme);
}

void ThemeSetter::UpdateView() {
    SetTheme(ThemeSet::activeSet());
}

void DefaultThemeSetter::SetTheme(int index) {
    _cachedTheme = GetDefaultTheme(index);
    if (_cachedTheme)
        Apply(*_cachedTheme);
}

Ref<DefaultTheme> DefaultThemeSetter::GetDefaultTheme(int index) {
    return ThemeSet::instance()->GetThemeAtIndex(index);
}

} // namespace BaseHC::ThemeSet
