/*
 * Gives an offer its two ways out: declining closes the window with a fixed text, while accepting
 * does nothing until a subclass overrides it. Each showing hides the decline button first and
 * brings it back later.
 */
#include "game/windows/MarloxOfferWindow.h"

#include "engine/core/Waits.h"
#include "game/windows/CloseParameters.h"

namespace Marlox::UI {

void MarloxOfferWindow::OnNoThanksClick() {
    Close(CloseParameters::decline);
}

void MarloxOfferWindow::OnCreated() {
    _noThanksBtn->onClick.Subscribe(this, &MarloxOfferWindow::OnNoThanksClick);
    _acceptBtn->onClick.Subscribe(this, &MarloxOfferWindow::OnAcceptClick);
}

Routine MarloxOfferWindow::ShowingRoutine() {
    // An earlier showing may have left the button active.
    _noThanksBtn->gameObject()->SetActive(false);
    ShowAfterNoThanksDelay(_noThanksBtn);
    co_await NextFrame();
}

void MarloxOfferWindow::Describe(TypeBuilder<MarloxOfferWindow>& type) {
    type.Base<MarloxWindow>()
        .Field("_acceptBtn", &MarloxOfferWindow::_acceptBtn)
        .Field("_noThanksBtn", &MarloxOfferWindow::_noThanksBtn);
}

} // namespace Marlox::UI
