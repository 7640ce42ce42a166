#pragma once

#include "game/windows/MarloxWindow.h"
#include "toolkit/ui/windows/Windows.h"

namespace Marlox {
class MarloxLevelsView;
}

namespace Marlox::UI {

/// The game's window manager and its screen flow: menu, play, win or lose screen, and the menu again. It
/// starts the game when the publisher's services are ready. Every window stands under it in the scene.
class MarloxWindows : public Windows {
public:
    /// Raised for the close of each window that was opened with `Show<T>`.
    Event<Ref<MarloxWindow>, const std::string&> WindowClosed;

    static Ref<MarloxWindows> instance() { return Windows::instance().As<MarloxWindows>(); }
    static Ref<MarloxLevelsController> LevelsController() { return MarloxWindow::LevelsController(); }
    static Ref<MarloxLevelsView> LevelsView();
    static int LevelIndex() { return MarloxWindow::StartedLevelIndex(); }
    bool LevelChanged() const { return _lastLevelIndex != LevelIndex(); }
    bool backShown() const override { return false; }

    /// Shows the current level with its menu: the next one after a win, the same one after a loss.
    void GoToNextLevel();
    /// Shows the started level with its menu.
    void RestartLevel();
    void StartLevel();

    void ShowMainMenuWindow();
    void ShowWinLevelWindow();
    void ShowLoseLevelWindow();
    /// A negative `tabIndex` leaves the shop on its present tab.
    void ShowSkinsWindow(MarloxWindow::CloseHandler onClose, int tabIndex);
    void ShowSettingsWindow();

    /// Opens the window of exactly this class, dropping the close handlers of any earlier showing.
    /// Throws `NullReferenceError` when there is none.
    template <class T>
    Ref<T> Show(MarloxWindow::CloseHandler onClose = {}) {
        const Ref<T> window = Get<T>();
        ReportCloseOf(window);
        Show(window, std::move(onClose));
        return window;
    }
    /// Opens a window whose close only `onClose` hears of.
    void Show(Ref<MarloxWindow> window, MarloxWindow::CloseHandler onClose);
    template <class T>
    bool IsWindowShown() const {
        return Get<T>()->shown();
    }

    void OnWindowClosed(Ref<MarloxWindow> window, const std::string& parameter);
    void OnMainWindowClosed(const std::string& parameter);
    void OnPlayButtonPressed() { StartLevel(); }
    void OnSkinsWindowClosed() { ShowMainMenuWindow(); }

protected:
    void OnStarted() override;

private:
    void Init();
    void ReportCloseOf(Ref<MarloxWindow> window);

    int _lastLevelIndex = -1;
};

} // namespace Marlox::UI
