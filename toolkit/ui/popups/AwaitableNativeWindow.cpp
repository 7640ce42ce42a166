/*
 * Turns the closing of a pop-up into an awaited answer: OK sets a shared flag and closes, any
 * other way of closing leaves it false, and the coroutine reads it once the pop-up is gone.
 */
#include "toolkit/ui/popups/AwaitableNativeWindow.h"

#include "engine/core/Waits.h"

namespace OrvantaTools::UI {

// The flag is set first, because the answer is read after the pop-up is gone.
void AwaitableNativeWindow::OnOkSuccessPressed() {
    *success = true;
    Close();
}

void AwaitableNativeWindow::BindButtons(Ref<Button> ok, Ref<Button> cancel) {
    if (ok)
        ok->onClick.Subscribe(this, &AwaitableNativeWindow::OnOkSuccessPressed);
    if (cancel)
        cancel->onClick.Subscribe(this, &AwaitableNativeWindow::OnClosePressed);
}

Task<bool> AwaitableNativeWindow::Answer() {
    // A local copy, because `success` can no longer be reached through `this` after the wait.
    const std::shared_ptr<bool> answer = success;
    co_await Until([window = Ref(this)] { return !window; });
    co_return *answer;
}

void AwaitableNativeWindow::Describe(TypeBuilder<AwaitableNativeWindow>& type) {
    type.Base<NativeWindow>().Abstract().Method("OnOkSuccessPressed",
                                                &AwaitableNativeWindow::OnOkSuccessPressed);
}

} // namespace OrvantaTools::UI
