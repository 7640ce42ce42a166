/*
 * Reuses the manager's message window, so a later message replaces the text of the one it finds.
 */
#include "toolkit/ui/windows/MessageWindow.h"

#include "engine/scene/Resources.h"

namespace OrvantaTools::UI {

void MessageWindow::Show(std::string_view message, Ref<MessageWindow> prefab) {
    // Without a `prefab` the resource is looked up on every call, even when a window exists.
    const Ref<MessageWindow> window =
        Windows::Get(prefab ? prefab : Resources::TryLoad<MessageWindow>("MessageWindow"));
    window->message->setText(message);
    window->setShown(true);
}

void MessageWindow::Describe(TypeBuilder<MessageWindow>& type) {
    type.Base<Window>().Field("message", &MessageWindow::message);
}

} // namespace OrvantaTools::UI
