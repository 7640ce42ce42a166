#pragma once

#include "toolkit/ECSGame/levels/LevelView.h"
#include "toolkit/ECSGame/levels/WinnableLocationsController.h"
#include "toolkit/ECSGame/levels/windows/LoseLevelWindow.h"
#include "toolkit/ECSGame/levels/windows/WinLevelWindow.h"
#include "toolkit/ECSGame/locations/LocationsViewOf.h"

#include <concepts>
#include <utility>

namespace OrvantaTools::ECSGame {

/// Shows the current level, and opens the win or the lose window when play ends.
template <std::derived_from<LevelView> TLocationView>
class LevelsView : public Locations::LocationsViewOf<TLocationView, Locations::ChangeLocationsWindow> {
    using Base = Locations::LocationsViewOf<TLocationView, Locations::ChangeLocationsWindow>;

public:
    Ref<WinnableLocationsController> controller() const {
        return Controller::Get<WinnableLocationsController>();
    }

    static void Describe(TypeBuilder<LevelsView>& type) { type.template Base<Base>(); }

protected:
    void OnFrame() override {
        this->UpdateView();
        const Level::State state = controller()->state();
        if (std::exchange(prevState, state) != Level::State::playing)
            return;
        if (state == Level::State::lose)
            LoseLevelWindow::Show();
        else if (state == Level::State::win)
            WinLevelWindow::Show();
    }

    /// The end of every level allows a change, and a game that leaves it to the end windows has no such
    /// window.
    void ShowChangeLocationWindow() override {
        if (UI::Windows::Get<Locations::ChangeLocationsWindow>({}, true))
            Base::ShowChangeLocationWindow();
    }

private:
    Level::State prevState = Level::State::inMenu;
};

} // namespace OrvantaTools::ECSGame
