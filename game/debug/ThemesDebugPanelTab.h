#pragma once

#include "engine/ui/controls/Button.h"
#include "game/Game.h"
#include "toolkit/debug/panel/DebugPanelItemView.h"

#include <vector>

namespace BaseHC {

/// A button for each theme that the scene's set has when the page is created. It switches to that theme.
class ThemesDebugPanelTab : public DebugTools::DebugPanelItemView {
public:
    Ref<Button> _themeSetButtonTemplate;

    Place whereToShow() const override { return {"BaseHC", "Themes"}; }

    void SetSkinSet(int themeIndex);

    static void Describe(TypeBuilder<ThemesDebugPanelTab>& type);

protected:
    void OnPageCreated() override;
    void OnActivated() override;

private:
    void AddButton(const std::string& themeName);
    void MarkSelected(int themeIndex);

    std::vector<Ref<Button>> _themeSetButtons;
};

} // namespace BaseHC
