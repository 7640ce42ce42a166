/*
 * Puts a question on screen and suspends the caller until the window is hidden or gone; a button
 * stores its answer and then hides the window, which ends the wait.
 */
#include "toolkit/ui/windows/YesNoWindow.h"

#include "engine/core/Waits.h"
#include "toolkit/foundation/scene/Labels.h"

namespace OrvantaTools::UI {

Task<bool> YesNoWindow::Show(std::string question, Ref<YesNoWindow> prefab) {
    const Ref<YesNoWindow> window = Windows::Get(prefab);
    Utils::SetTextSafe(window->question, question);
    // The window may have been shown before, and an old yes must not answer this question.
    window->yes = false;
    window->setShown(true);
    co_await Until([window] { return !window || !window->shown(); });
    // The window can be destroyed during the wait, so it is tested before `yes` is read.
    co_return window && window->yes;
}

void YesNoWindow::Answer(bool answer) {
    yes = answer;
    setShown(false);
}

void YesNoWindow::Describe(TypeBuilder<YesNoWindow>& type) {
    type.Base<Window>()
        .Field("question", &YesNoWindow::question)
        .Field("yes", &YesNoWindow::yes)
        .Method("OnYesPressed", &YesNoWindow::OnYesPressed)
        .Method("OnNoPressed", &YesNoWindow::OnNoPressed);
}

} // namespace OrvantaTools::UI
