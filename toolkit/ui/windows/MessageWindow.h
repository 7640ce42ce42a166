#pragma once

#include "engine/ui/graphics/Text.h"
#include "toolkit/ui/windows/Window.h"

#include <string_view>

namespace OrvantaTools::UI {

/// A text with a button that closes it.
class MessageWindow : public Window {
public:
    Ref<Text> message;

    /// Shows the text in the manager's message window. A missing one is made from `prefab`, or else from the
    /// resource "MessageWindow".
    static void Show(std::string_view message, Ref<MessageWindow> prefab = {});

    static void Describe(TypeBuilder<MessageWindow>& type);
};

} // namespace OrvantaTools::UI
