/*
 * Moves the game from screen to screen by the texts with which windows close. Once the services
 * are ready, it listens for wins and losses and shows the first level with its menu. A window
 * opened by its class passes its close on to `WindowClosed`, whose handler picks the next step for
 * the menu and the two end screens. Other windows lead nowhere from there, so the shop returns to
 * the menu through a handler of its own.
 */
#include "game/windows/MarloxWindows.h"

#include "game/flow/MarloxCoreGameView.h"
#include "game/flow/ads/IMainSDKManager.h"
#include "game/flow/levels/MarloxLevelsController.h"
#include "game/flow/levels/MarloxLevelsView.h"
#include "game/skins/shop/MarloxSkinsWindow.h"
#include "game/windows/CloseParameters.h"
#include "game/windows/MarloxLoseLevelWindow.h"
#include "game/windows/MarloxMainMenuWindow.h"
#include "game/windows/MarloxSetingsWindow.h"
#include "game/windows/win/MarloxWinLevelWindow.h"

namespace Marlox::UI {

Ref<MarloxLevelsView> MarloxWindows::LevelsView() {
    return MarloxLevelsView::instance();
}

void MarloxWindows::OnStarted() {
    IMainSDKManager::instance->SubscribeOnInitiFinished(this, [this] { Init(); });
    MarloxRoot::instance()->WorldReseted.Subscribe(this, &MarloxWindows::GoToNextLevel);
}

void MarloxWindows::Init() {
    LevelsController()->Won.Subscribe(this, &MarloxWindows::ShowWinLevelWindow);
    LevelsController()->Lost.Subscribe(this, &MarloxWindows::ShowLoseLevelWindow);
    GoToNextLevel();
    // The menu shown above raises `WindowClosed` only when it closes, so subscribing after it is
    // still in time.
    WindowClosed.Subscribe(this, &MarloxWindows::OnWindowClosed);
}

void MarloxWindows::GoToNextLevel() {
    LevelsView()->ShowLocation();
    ShowMainMenuWindow();
}

void MarloxWindows::RestartLevel() {
    // `GoToNextLevel` picks no level itself, so the controller has to restart before the view is
    // asked to show.
    LevelsController()->RestartLocation();
    GoToNextLevel();
}

void MarloxWindows::StartLevel() {
    LevelsController()->Play();
}

void MarloxWindows::ShowMainMenuWindow() {
    Show<MarloxMainMenuWindow>();
    LevelsController()->GoToMenu();
    MarloxCoreGameView::Show(false);
}

void MarloxWindows::ShowWinLevelWindow() {
    MarloxCoreGameView::Show(false);
    Show<MarloxWinLevelWindow>();
}

void MarloxWindows::ShowLoseLevelWindow() {
    MarloxCoreGameView::Show(false);
    Show<MarloxLoseLevelWindow>();
}

void MarloxWindows::ShowSkinsWindow(MarloxWindow::CloseHandler onClose, int tabIndex) {
    const Ref<MarloxSkinsWindow> shop = Show<MarloxSkinsWindow>(std::move(onClose));
    if (tabIndex >= 0)
        shop->SelecTab(tabIndex);
}

void MarloxWindows::ShowSettingsWindow() {
    Show<MarloxSetingsWindow>();
}

void MarloxWindows::Show(Ref<MarloxWindow> window, MarloxWindow::CloseHandler onClose) {
    window->ShowWindow();
    // Callers may leave the handler out, and calling an empty function at the close would throw.
    if (onClose)
        window->Closed.Subscribe(this, std::move(onClose));
}

void MarloxWindows::ReportCloseOf(Ref<MarloxWindow> window) {
    // Keeps one forwarder per window. Without the clear, a window shown twice with no close in
    // between would report its next close twice.
    window->Closed.Clear();
    window->Closed.Subscribe(
        this, [this, window](const std::string& parameter) { WindowClosed.Raise(window, parameter); });
}

void MarloxWindows::OnWindowClosed(Ref<MarloxWindow> window, const std::string& parameter) {
    if (window.As<MarloxMainMenuWindow>()) {
        OnMainWindowClosed(parameter);
    } else if (window.As<MarloxWinLevelWindow>() || window.As<MarloxLoseLevelWindow>()) {
        // Any other text, an empty one included, goes on to `GoToNextLevel`.
        if (parameter == CloseParameters::restart)
            RestartLevel();
        else
            GoToNextLevel();
    }
}

void MarloxWindows::OnMainWindowClosed(const std::string& parameter) {
    // A text that matches neither case leaves the menu closed with no screen after it. The shop
    // brings the menu back whatever text it closes with.
    if (parameter == CloseParameters::play)
        StartLevel();
    else if (parameter == CloseParameters::skins)
        ShowSkinsWindow([this](const std::string&) { ShowMainMenuWindow(); }, -1);
}

} // namespace Marlox::UI
