/*
 * Shows and hides a window by switching its object, at once or after a delay.
 */
#include "toolkit/ui/windows/Window.h"

#include "engine/core/Waits.h"

namespace OrvantaTools::UI {

void Window::setShown(bool shown) {
    // The others go first, so their hiding hooks run before this window becomes active.
    if (shown && closeOthers)
        Windows::CloseAllBut(this);
    gameObject()->SetActive(shown);
}

Task<> Window::ShowAfter(Ref<Window> window, float seconds) {
    // Real time, so a paused or slowed game does not stretch the delay.
    co_await RealSeconds(seconds);
    window->setShown(true);
}

void Window::Describe(TypeBuilder<Window>& type) {
    type.Abstract()
        .Field("closeOthers", &Window::closeOthers)
        .Field("orientation", &Window::orientation)
        .Property("shown", &Window::shown, &Window::setShown)
        .Method("OnClosePressed", &Window::OnClosePressed);
}

} // namespace OrvantaTools::UI
