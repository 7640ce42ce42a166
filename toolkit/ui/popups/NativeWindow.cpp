/*
 * Makes a pop-up from a named template, has it bind its buttons, and destroys its whole object on
 * closing.
 */
#include "toolkit/ui/popups/NativeWindow.h"

#include "engine/scene/Lifetime.h"
#include "engine/scene/Resources.h"

namespace OrvantaTools::UI {

Ref<NativeWindow> NativeWindow::Show(const std::string& path) {
    const Ref<NativeWindow> window = Instantiate(Resources::TryLoad<NativeWindow>(path));
    // Called before the copy is returned, so a derived `Show` fills in its labels after the close
    // button is bound.
    window->OnShow();
    return window;
}

void NativeWindow::Close() {
    // Destroys the object rather than this component alone, so its other components go too.
    Destroy(gameObject());
}

void NativeWindow::OnShow() {
    if (close)
        close->onClick.Subscribe(this, &NativeWindow::OnClosePressed);
}

void NativeWindow::Describe(TypeBuilder<NativeWindow>& type) {
    type.Abstract()
        .Field("close", &NativeWindow::close)
        .Method("OnClosePressed", &NativeWindow::OnClosePressed)
        .Method("Close", &NativeWindow::Close);
}

} // namespace OrvantaTools::UI
