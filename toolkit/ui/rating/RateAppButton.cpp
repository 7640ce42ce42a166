/*
 * Connects a button, when one is set, to opening the store page and then raising `onPressed`.
 */
#include "toolkit/ui/rating/RateAppButton.h"

#include "toolkit/ui/rating/RateApp.h"

namespace OrvantaTools::UI {

void RateAppButton::OnRatePressed() {
    RateApp::Open();
    onPressed.Raise();
}

// Without a button, `OnRatePressed` can still be called directly.
void RateAppButton::OnCreated() {
    if (button)
        button->onClick.Subscribe(this, &RateAppButton::OnRatePressed);
}

void RateAppButton::Describe(TypeBuilder<RateAppButton>& type) {
    type.Field("button", &RateAppButton::button).Method("OnRatePressed", &RateAppButton::OnRatePressed);
}

} // namespace OrvantaTools::UI
