/*
 * Fills a pop-up with a title and a text, then gives the awaiting caller whether OK closed it.
 */
#include "toolkit/ui/popups/ShareNativeWindow.h"

namespace OrvantaTools::Share {

Task<bool> ShareNativeWindow::Show(std::string title, std::string text) {
    const auto window = NativeWindow::Show("ShareNativeWindow").As<ShareNativeWindow>();
    // The template must set both labels, which are used unchecked. The buttons may be unset, as
    // `BindButtons` skips those.
    window->title->setText(title);
    window->text->setText(text);
    window->BindButtons(window->okButton, window->cancelButton);
    co_return co_await window->Answer();
}

void ShareNativeWindow::Describe(TypeBuilder<ShareNativeWindow>& type) {
    type.Base<AwaitableNativeWindow>()
        .Field("okButton", &ShareNativeWindow::okButton)
        .Field("cancelButton", &ShareNativeWindow::cancelButton)
        .Field("title", &ShareNativeWindow::title)
        .Field("text", &ShareNativeWindow::text);
}

} // namespace OrvantaTools::Share
