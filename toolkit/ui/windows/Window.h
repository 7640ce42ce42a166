#pragma once

#include "engine/core/Errors.h"
#include "toolkit/ui/windows/Windows.h"

#include <functional>

namespace OrvantaTools::UI {

/// Base of every screen and dialog. A window is shown while its own object is active; hiding one never shows
/// another.
class Window : public Component {
public:
    /// Whether showing this window first hides the manager's other windows.
    bool closeOthers = true;
    WindowOrientation orientation = WindowOrientation::Both;

    virtual void OnClosePressed() { setShown(false); }
    virtual bool shown() const { return gameObject()->activeSelf(); }
    virtual void setShown(bool shown);

    /// The manager's window of exactly this class; empty when there is none.
    template <class T>
    static Ref<T> Get() {
        return Windows::Get<T>();
    }

    /// Shows the manager's first `T`, or else a new copy of `prefab`. Throws `NullReferenceError` with
    /// neither.
    template <class T>
    static Ref<T> Show(Ref<T> prefab = {}) {
        const Ref<T> window = Windows::Get<T>(prefab, true);
        window->setShown(true);
        return window;
    }

    /// Finds the manager's first `T` now and shows it after the real seconds that `getDelay` gives for it.
    /// Without such a window `getDelay` gets an empty reference, and the failure to show it is logged.
    template <class T>
    static void ShowWithDelay(const std::function<float(Ref<T>)>& getDelay) {
        if (!getDelay)
            throw NullReferenceError("a window's delay has no function");
        const Ref<T> window = Windows::Get<T>({}, true);
        ShowAfter(window, getDelay(window));
    }
    template <class T>
    static void ShowWithDelay(float delay) {
        ShowAfter(Windows::Get<T>({}, true), delay);
    }

    static void Describe(TypeBuilder<Window>& type);

private:
    static Task<> ShowAfter(Ref<Window> window, float seconds);
};

} // namespace OrvantaTools::UI
