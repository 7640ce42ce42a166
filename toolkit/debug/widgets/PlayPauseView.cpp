/*
 * Shows the play or the pause part of a control to match game time, and passes presses on to
 * `GameTime`. The control is visible when the stored choice allows it and the build is not a
 * release. That is decided at creation and whenever the choice is set, not on each frame.
 */
#include "toolkit/debug/widgets/PlayPauseView.h"

#include "toolkit/ECSGame/time/GameTime.h"
#include "toolkit/foundation/settings/BuildMode.h"
#include "toolkit/foundation/settings/PrefsUtils.h"

namespace OrvantaTools::DebugTools {
namespace {

constexpr std::string_view shownKey = "ShownInDebug";

} // namespace

bool PlayPauseView::ShownInDebug() {
    return PrefsUtils::GetBool(shownKey, true);
}

void PlayPauseView::setShownInDebug(bool shown) {
    // Stored first, because `shouldBeShown` reads it back. Without an instance nothing else
    // happens, and the next one picks the choice up in `OnCreated`.
    PrefsUtils::SetBool(shownKey, shown);
    if (instance())
        instance()->parent->SetActive(shouldBeShown());
}

bool PlayPauseView::shouldBeShown() {
    return ShownInDebug() && !BuildModeSettings::release();
}

void PlayPauseView::OnPlayPressed() {
    GameTime::Unpause();
}

void PlayPauseView::OnPausePressed() {
    GameTime::Pause();
}

void PlayPauseView::Describe(TypeBuilder<PlayPauseView>& type) {
    type.Base<ComponentHasInstance>()
        .Field("parent", &PlayPauseView::parent)
        .Field("playParent", &PlayPauseView::playParent)
        .Field("pauseParent", &PlayPauseView::pauseParent)
        .Method("OnPlayPressed", &PlayPauseView::OnPlayPressed)
        .Method("OnPausePressed", &PlayPauseView::OnPausePressed);
}

void PlayPauseView::OnCreated() {
    ComponentHasInstance::OnCreated();
    parent->SetActive(shouldBeShown());
}

void PlayPauseView::OnFrame() {
    if (!parent->activeSelf())
        return;
    // One of the two is active at a time. Both follow the clock and not the presses, so a pause
    // made elsewhere shows here too.
    playParent->SetActive(GameTime::paused());
    pauseParent->SetActive(!GameTime::paused());
}

} // namespace OrvantaTools::DebugTools
