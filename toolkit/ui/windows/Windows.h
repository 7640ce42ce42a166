#pragma once

#include "engine/scene/Lifetime.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"
#include "toolkit/ui/windows/WindowOrientation.h"

#include <string_view>
#include <typeinfo>
#include <vector>

namespace OrvantaTools::UI {

class Window;

/// The window manager: it finds the windows placed under it, makes missing ones from their templates and
/// switches the backdrop. The static functions use the published manager and, unless they say otherwise,
/// throw `NullReferenceError` when there is none. They pass over a window that was destroyed.
class Windows : public ComponentHasInstance<Windows> {
public:
    /// The windows under the manager at its creation, in hierarchy order, then those made from templates.
    std::vector<Ref<Window>> windows;
    bool fillParentRect = true;
    Ref<GameObject> backParent; ///< The backdrop; may be absent.

    /// The first window whose object has this name and whose orientation fits; empty when there is none.
    static Ref<Window> Get(std::string_view name);
    /// The first window of class `T` (with `inheritance`, or of a subclass) whose orientation fits. Failing
    /// that, a new copy of `prefab`, neither shown nor hidden; failing that, empty.
    template <class T>
    static Ref<T> Get(Ref<T> prefab = {}, bool inheritance = false);

    static bool OrientationOk(Ref<Window> window);
    /// Whether the screen is upright or upside down.
    static bool portrait();
    static WindowOrientation screenOrientation();

    static bool anyShown();
    /// Hides the other shown windows, in list order. Does nothing when there is no manager.
    static void CloseAllBut(Ref<Window> exception);
    static void CloseAll() { CloseAllBut(nullptr); }

    /// Whether the last frame ended with no window shown.
    static bool nothingShownAfterLoop();
    static void setNothingShownAfterLoop(bool nothingShown);
    static bool inputNotBlocked() { return nothingShownAfterLoop() && !anyShown(); }

    /// Whether the backdrop should be on; asked at the end of every frame.
    virtual bool backShown() const { return anyShown(); }
    virtual void ShowBack(bool show);

    static void Describe(TypeBuilder<Windows>& type);

protected:
    void OnCreated() override;
    void OnLateFrame() override;
};

template <class T>
Ref<T> Windows::Get(Ref<T> prefab, bool inheritance) {
    const Ref<Windows> manager = instance();
    for (const Ref<Window>& window : manager->windows) {
        T* const match = window.template As<T>().get();
        if (match && (inheritance || typeid(*match) == typeid(T)) && OrientationOk(window))
            return match;
    }
    if (!prefab)
        return {};
    const Ref<T> copy = Instantiate(prefab, manager->transform());
    manager->windows.push_back(copy);
    return copy;
}

} // namespace OrvantaTools::UI
