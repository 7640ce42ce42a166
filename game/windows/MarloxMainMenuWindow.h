#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "game/windows/MarloxWindow.h"

namespace Marlox::UI {

/// The screen over a level that waits to be played. A fresh touch outside the UI starts the level at once; a
/// finger that is still down from the screen before does not.
class MarloxMainMenuWindow : public MarloxWindow {
public:
    Ref<Text> levelText;
    Ref<Button> _skinsButton;

    void Show() override;
    void ShowLevelText(bool show) { levelText->gameObject()->SetActive(show); }
    /// Does nothing while the menu is hidden.
    void OnPlayPressed();
    void OnSkinsButtonPressed();
    /// Makes a press on `button` start the level, without waiting for its release.
    void SetPlayButton(Ref<Button> button);

    static void Describe(TypeBuilder<MarloxMainMenuWindow>& type);

protected:
    void OnCreated() override;
    void OnStarted() override;
    Routine ShowingRoutine() override;

private:
    void OnFrame() override;
    void OnLateFrame() override;

    bool _previousTouch = false;
};

} // namespace Marlox::UI

/// Stands in for a button: presses on this object go to the button's object, which itself catches none.
class PointerDownTransfer : public Engine::Component, public Engine::IPointerDownHandler {
public:
    Engine::Ref<Engine::Button> playButton;

    void OnPointerDown(const Engine::PointerEvent& event) override;

    static void Describe(Engine::TypeBuilder<PointerDownTransfer>& type);

protected:
    void OnCreated() override;
};
