#pragma once

#include "toolkit/ui/popups/AwaitableNativeWindow.h"

namespace OrvantaTools::PushNotifications {

/// Stands in for the system's question whether the app may send notifications.
class AskPermissionNativeWindow : public UI::AwaitableNativeWindow {
public:
    Ref<Button> okButton;
    Ref<Button> cancelButton;

    /// Gives whether the player allowed them.
    static Task<bool> Show();

    static void Describe(TypeBuilder<AskPermissionNativeWindow>& type);
};

} // namespace OrvantaTools::PushNotifications
