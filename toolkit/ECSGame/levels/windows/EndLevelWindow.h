#pragma once

#include "engine/ui/graphics/Text.h"
#include "toolkit/ECSGame/levels/WinnableLocationsController.h"
#include "toolkit/ui/windows/Window.h"

#include <string>

namespace OrvantaTools::ECSGame {

/// Base of the windows that follow a level. Labels and buttons may be absent.
class EndLevelWindow : public UI::Window {
public:
    Ref<GameObject> buttonsParent;
    Ref<Text> shownTextLabel;

    static void Describe(TypeBuilder<EndLevelWindow>& type);

protected:
    EndLevelWindow() = default;

    bool proposeAds() const;
    static Ref<WinnableLocationsController> levelsController();

    /// What the label says; here, the name of the level.
    virtual std::string shownText() const;
    void OnActivated() override;
    /// Goes back to the menu of the same level.
    virtual void OnRestartLevelPressed();
};

} // namespace OrvantaTools::ECSGame
