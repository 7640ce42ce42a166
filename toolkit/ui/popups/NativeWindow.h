#pragma once

#include "engine/ui/controls/Button.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>

namespace OrvantaTools::UI {

/// Base of the look-alikes of the system's dialogs. Each is a root of the scene with a canvas of its own,
/// unknown to the window manager, and is destroyed when it closes.
class NativeWindow : public Component {
public:
    Ref<Button> close; ///< May be absent.

    /// Shows a new copy of the template with this name. Throws `NullReferenceError` when there is none.
    static Ref<NativeWindow> Show(const std::string& path);

    virtual void OnClosePressed() { Close(); }
    virtual void Close();

    static void Describe(TypeBuilder<NativeWindow>& type);

protected:
    /// Runs once on the new copy, to bind its buttons.
    virtual void OnShow();
};

} // namespace OrvantaTools::UI
