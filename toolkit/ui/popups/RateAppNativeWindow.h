#pragma once

#include "toolkit/ui/popups/NativeWindow.h"

namespace OrvantaTools::UI {

/// Stands in for the store's rating prompt. Its template binds its buttons.
class RateAppNativeWindow : public NativeWindow {
public:
    static void Show() { NativeWindow::Show("RateAppNativeWindow"); }
};

} // namespace OrvantaTools::UI
