/*
 * Finds windows by name or class, hides them together and keeps the backdrop in step with them.
 * The list is filled once at creation, and afterwards the template `Get` adds its copies. At the
 * end of each frame `OnLateFrame` records whether anything was shown, and `inputNotBlocked`
 * combines that record with the present state.
 */
#include "toolkit/ui/windows/Windows.h"

#include "engine/core/PerRun.h"
#include "toolkit/foundation/scene/SceneObjects.h"
#include "toolkit/foundation/scene/ScreenShape.h"
#include "toolkit/ui/layout/FillParentRect.h"
#include "toolkit/ui/windows/Window.h"

#include <algorithm>

namespace OrvantaTools::UI {
namespace {

// Still tells of the previous frame until `OnLateFrame` runs. A press that closes the last window
// therefore leaves input blocked for the rest of that frame.
PerRun<bool> nothingWasShown;

bool IsShown(Ref<Window> window) {
    return window && window->shown();
}

} // namespace

Ref<Window> Windows::Get(std::string_view name) {
    for (const Ref<Window> window : instance()->windows)
        if (window && window->name() == name && OrientationOk(window))
            return window;
    return {};
}

// `screenOrientation` never gives `Both`, so a window marked so needs the first test.
bool Windows::OrientationOk(Ref<Window> window) {
    return window->orientation == WindowOrientation::Both || window->orientation == screenOrientation();
}

bool Windows::portrait() {
    return Utils::IsVertical(Screen::orientation());
}

WindowOrientation Windows::screenOrientation() {
    return portrait() ? WindowOrientation::Portrait : WindowOrientation::Landscape;
}

// Ignores orientation: a portrait window still open after the screen turns counts as shown.
bool Windows::anyShown() {
    return std::ranges::any_of(instance()->windows, IsShown);
}

// Each window is tested just before its turn, so one already hidden by another's hook is not
// hidden again.
void Windows::CloseAllBut(Ref<Window> exception) {
    if (!instance())
        return;
    // A copy, since hiding a window runs hooks that may add to the list.
    for (const Ref<Window> window : std::vector(instance()->windows))
        if (window != exception && IsShown(window))
            window->setShown(false);
}

bool Windows::nothingShownAfterLoop() {
    return *nothingWasShown;
}

void Windows::setNothingShownAfterLoop(bool nothingShown) {
    *nothingWasShown = nothingShown;
}

void Windows::ShowBack(bool show) {
    Utils::SetActiveSafe(backParent, show);
}

void Windows::OnCreated() {
    ComponentHasInstance::OnCreated();
    // Windows placed under the manager later are not noticed.
    windows = GetComponentsInChildren<Window>(true);
    if (fillParentRect)
        FillParentRect::Fill(RectOf(this));
}

void Windows::OnLateFrame() {
    setNothingShownAfterLoop(!anyShown());
    // Asked through the virtual `backShown`, so a subclass can decide differently without
    // affecting the record above.
    ShowBack(backShown());
}

void Windows::Describe(TypeBuilder<Windows>& type) {
    type.Base<ComponentHasInstance>()
        .Field("fillParentRect", &Windows::fillParentRect)
        .Field("backParent", &Windows::backParent)
        .Property("anyShown", &Windows::anyShown)
        .Method("CloseAll", &Windows::CloseAll);
}

} // namespace OrvantaTools::UI
