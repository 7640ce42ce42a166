/*
 * Ties the bar's three buttons to their actions and keeps its visibility in the platform's
 * preferences. The setting is read back when the bar starts, so a choice made in one scene holds
 * for a bar that starts later.
 */
#include "game/windows/CoreDebugButtons.h"

#include "engine/platform/Platform.h"

namespace Marlox::UI {

bool CoreDebugButtons::GetParam() {
    // Just a stored 1 shows the bar; other numbers hide it.
    return Platform::current().preferences().GetInt(ParamName) == 1;
}

void CoreDebugButtons::SetParam(bool show) {
    Platform::current().preferences().SetInt(ParamName, show ? 1 : 0);
    // Goes through the instance because this method is static and may be called from outside the
    // bar.
    instance()->Show(show);
}

void CoreDebugButtons::OnStarted() {
    _winBtn->onClick.Subscribe(this, &CoreDebugButtons::OnWinPressed);
    _loseBtn->onClick.Subscribe(this, &CoreDebugButtons::OnLosePressed);
    _restartBtn->onClick.Subscribe(this, &CoreDebugButtons::OnRestartPressed);
    Show(GetParam());
}

void CoreDebugButtons::Describe(TypeBuilder<CoreDebugButtons>& type) {
    type.Base<ComponentHasInstance>()
        .Field("_buttonsParent", &CoreDebugButtons::_buttonsParent)
        .Field("_winBtn", &CoreDebugButtons::_winBtn)
        .Field("_loseBtn", &CoreDebugButtons::_loseBtn)
        .Field("_restartBtn", &CoreDebugButtons::_restartBtn);
}

} // namespace Marlox::UI
