/*
 * Shows a pop-up with an OK and a cancel button and gives the awaiting caller true when OK closed
 * it.
 */
#include "toolkit/ui/popups/AskPermissionNativeWindow.h"

namespace OrvantaTools::PushNotifications {

Task<bool> AskPermissionNativeWindow::Show() {
    const auto window = NativeWindow::Show("AskPermissionNativeWindow").As<AskPermissionNativeWindow>();
    // Bound before the wait, since the answer comes only once a press has destroyed the pop-up.
    window->BindButtons(window->okButton, window->cancelButton);
    co_return co_await window->Answer();
}

void AskPermissionNativeWindow::Describe(TypeBuilder<AskPermissionNativeWindow>& type) {
    type.Base<AwaitableNativeWindow>()
        .Field("okButton", &AskPermissionNativeWindow::okButton)
        .Field("cancelButton", &AskPermissionNativeWindow::cancelButton);
}

} // namespace OrvantaTools::PushNotifications
