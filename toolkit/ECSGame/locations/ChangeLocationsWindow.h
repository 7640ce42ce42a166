#pragma once

#include "engine/ui/controls/Button.h"
#include "toolkit/ui/windows/Window.h"

#include <concepts>

namespace OrvantaTools::ECSGame::Locations {

/// Offers to move on to the next location.
class ChangeLocationsWindow : public UI::Window {
public:
    Ref<Button> okButton;

    /// Shows the window manager's `T`, which must exist.
    template <std::derived_from<ChangeLocationsWindow> T>
    static void Show() {
        const Ref<ChangeLocationsWindow> window = Window::Show<T>();
        window->Init();
    }

    static void Describe(TypeBuilder<ChangeLocationsWindow>& type);

protected:
    ChangeLocationsWindow() = default;

    void OnCreated() override;
    /// Called each time `Show` has shown the window.
    virtual void Init() {}
    virtual void OnChangeLocationPressed();
};

} // namespace OrvantaTools::ECSGame::Locations
