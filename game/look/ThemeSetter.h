#pragma once

#include "engine/scene/Component.h"
#include "game/look/DefaultTheme.h"

namespace BaseHC::ThemeSet {

/// Applies one part of the look: when it starts, and whenever the theme changes.
class ThemeSetter : public Component {
public:
    /// An override finds what it works on and then calls this.
    virtual void Init();
    virtual void SetTheme(int index) = 0;
    void UpdateView();

    static void Describe(TypeBuilder<ThemeSetter>&) {}

protected:
    void OnStarted() override { Init(); }

    /// Fills an unset reference from this object.
    template <class T>
    void FindIfUnset(Ref<T>& target) const {
        if (!target)
            target = GetComponent<T>();
    }
};

/// A setter that takes its part from the theme set's `DefaultTheme`. An index without one changes nothing.
class DefaultThemeSetter : public ThemeSetter {
public:
    void SetTheme(int index) override;
    static Ref<DefaultTheme> GetDefaultTheme(int index);

    static void Describe(TypeBuilder<DefaultThemeSetter>& type) { type.Base<ThemeSetter>().Abstract(); }

protected:
    virtual void Apply(const DefaultTheme&) {}

    Ref<DefaultTheme> _cachedTheme;
};

} // namespace BaseHC::ThemeSet
