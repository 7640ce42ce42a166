#pragma once

#include "engine/ui/graphics/Text.h"
#include "toolkit/ui/popups/AwaitableNativeWindow.h"

#include <string>

namespace OrvantaTools::Share {

/// Stands in for the system's share sheet.
class ShareNativeWindow : public UI::AwaitableNativeWindow {
public:
    Ref<Button> okButton;
    Ref<Button> cancelButton;
    Ref<Text> title;
    Ref<Text> text;

    /// Gives whether the player agreed to share.
    static Task<bool> Show(std::string title, std::string text);

    static void Describe(TypeBuilder<ShareNativeWindow>& type);
};

} // namespace OrvantaTools::Share
