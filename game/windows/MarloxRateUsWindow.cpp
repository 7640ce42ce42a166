/*
 * Turns clicks on stars into a rating and reports it. At start each star gets its index, which it
 * hands back when clicked; the window then lights the row and keeps the count that `Rate` reads
 * later.
 */
#include "game/windows/MarloxRateUsWindow.h"

#include "game/flow/MarloxRateAppController.h"
#include "game/flow/analytics/HCAnalyticsManager.h"
#include "toolkit/ui/rating/RateApp.h"

namespace Marlox {

void RateStar::Describe(TypeBuilder<RateStar>& type) {
    type.Field("ActiveStar", &RateStar::ActiveStar).Field("index", &RateStar::index);
}

namespace UI {

Ref<MarloxRateAppController> MarloxRateUsWindow::RateAppController() {
    return Root()->GetController<MarloxRateAppController>();
}

void MarloxRateUsWindow::SetStarActive(int index) {
    // A click on the third star passes 2: stars 0 to 2 light up, the others go dark and the count
    // becomes 3. Passing -1 darkens them all and gives 0.
    for (int i = 0; i < std::ssize(stars); ++i)
        stars[i]->SetActive(i <= index);
    lastIndex = index + 1;
}

void MarloxRateUsWindow::Rate() {
    constexpr int bestRating = 5;
    // Without a star the window stays open and nothing is reported.
    if (lastIndex == 0) {
        hintText->SetActive(true);
        return;
    }
    if (lastIndex == bestRating)
        RateApp::Open();
    RateAppController()->NeverShowAgain();
    HCAnalyticsManager::OnRateUs(lastIndex);
    Close();
}

void MarloxRateUsWindow::CloseButtonPressed() {
    Close();
    // `Rate` returns early at 0, so here that value tells analytics that the player left without
    // rating.
    HCAnalyticsManager::OnRateUs(0);
}

void MarloxRateUsWindow::Close(const std::string& parameter) {
    // Counted first, because the base call below raises `Closed`.
    RateAppController()->IncrementShown();
    MarloxWindow::Close(parameter);
}

void MarloxRateUsWindow::OnActivated() {
    hintText->SetActive(false);
    // This clears the choice too, so that a rating is never sent for stars that the player does not see.
    SetStarActive(-1);
}

void MarloxRateUsWindow::OnStarted() {
    for (int i = 0; i < std::ssize(stars); ++i) {
        // The place in `stars` replaces an index set elsewhere, so that lighting follows the order
        // of this list.
        stars[i]->index = i;
        stars[i]->eSelected.Subscribe(this, &MarloxRateUsWindow::SetStarActive);
    }
    rateButton->onClick.Subscribe(this, &MarloxRateUsWindow::Rate);
    closeButton->onClick.Subscribe(this, &MarloxRateUsWindow::CloseButtonPressed);
}

void MarloxRateUsWindow::Describe(TypeBuilder<MarloxRateUsWindow>& type) {
    type.Base<MarloxWindow>()
        .Field("stars", &MarloxRateUsWindow::stars)
        .Field("rateButton", &MarloxRateUsWindow::rateButton)
        .Field("closeButton", &MarloxRateUsWindow::closeButton)
        .Field("hintText", &MarloxRateUsWindow::hintText)
        .Field("lastIndex", &MarloxRateUsWindow::lastIndex);
}

} // namespace UI
} // namespace Marlox
