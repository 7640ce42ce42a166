#pragma once

#include "engine/core/Event.h"
#include "game/look/DefaultTheme.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"

#include <vector>

namespace BaseHC::ThemeSet {

/// Holds the themes and chooses one when it is created. The choice is not saved.
class ThemeSet : public ComponentHasInstance<ThemeSet> {
public:
    int startSet = -1; ///< Negative for a random one.

    /// The active theme's index; 0 until a set is created.
    static int activeSet();
    /// Carries the new index. Raising it from anywhere changes the theme.
    static Event<int>& ThemeSetChanged();

    const std::vector<Ref<DefaultTheme>>& Themes() const { return _themes; }
    int SetsCount() const { return static_cast<int>(_themes.size()); }
    /// Empty when there is none.
    Ref<DefaultTheme> GetThemeAtIndex(int index) const;
    /// A negative index picks a theme at random.
    void ActivateSet(int index);

    static void Describe(TypeBuilder<ThemeSet>& type);

protected:
    void OnCreated() override;

private:
    void OnThemeChanged(int index);

    std::vector<Ref<DefaultTheme>> _themes;
};

} // namespace BaseHC::ThemeSet
