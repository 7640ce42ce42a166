/*
 * Registers the fields of the two advertisement views with the type builder. They are plain data:
 * no code here fills the texts or reacts to the buttons.
 */
#include "toolkit/ui/vendors/AdViews.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

namespace OrvantaTools {

void WatchAdButtonView::Describe(TypeBuilder<WatchAdButtonView>& type) {
    type.Field("type", &WatchAdButtonView::type)
        .Field("button", &WatchAdButtonView::button)
        .Field("availableParent", &WatchAdButtonView::availableParent)
        .Field("notAvailableParent", &WatchAdButtonView::notAvailableParent)
        .Field("nameInAnalytics", &WatchAdButtonView::nameInAnalytics);
}

void X1X3EarningView::Describe(TypeBuilder<X1X3EarningView>& type) {
    // The two buttons differ in type: x3Button refers to a WatchAdButtonView, whose subscriptions
    // are dropped, while x1Button is an ordinary Button.
    type.Field("x1Amount", &X1X3EarningView::x1Amount)
        .Field("x3Amount", &X1X3EarningView::x3Amount)
        .Field("x3Multiplier", &X1X3EarningView::x3Multiplier)
        .Field("x3Button", &X1X3EarningView::x3Button)
        .Field("x1Button", &X1X3EarningView::x1Button)
        .Field("dollarSign", &X1X3EarningView::dollarSign);
}

} // namespace OrvantaTools
