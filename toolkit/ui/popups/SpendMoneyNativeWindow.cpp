/*
 * Shows a price in a pop-up and gives the awaiting caller whether OK closed it.
 */
#include "toolkit/ui/popups/SpendMoneyNativeWindow.h"

namespace OrvantaTools::UI {

Task<bool> SpendMoneyNativeWindow::Show(std::string moneyString) {
    const auto window = NativeWindow::Show("SpendMoneyNativeWindow").As<SpendMoneyNativeWindow>();
    window->priceLabel->setText(moneyString);
    // Nothing is bound here, so the answer stays false unless the template calls
    // `OnOkSuccessPressed`.
    co_return co_await window->Answer();
}

void SpendMoneyNativeWindow::Describe(TypeBuilder<SpendMoneyNativeWindow>& type) {
    type.Base<AwaitableNativeWindow>().Field("priceLabel", &SpendMoneyNativeWindow::priceLabel);
}

} // namespace OrvantaTools::UI
