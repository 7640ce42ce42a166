/*
 * Collects digits from the keypad's buttons and from typed text into one string, and compares it
 * with the configured code as soon as it is long enough. Show has to come first, since it stores
 * the callback and clears the digits. Both sources of input then go through OnDigitPressed, and
 * the answer leaves through OnFinished.
 */
#include "toolkit/debug/panel/PasswordView.h"

#include "engine/platform/Input.h"
#include "toolkit/debug/panel/DebugPanelSettings.h"
#include "toolkit/foundation/text/StringUtils.h"

namespace OrvantaTools::DebugTools {

std::string PasswordView::password() {
    return std::to_string(DebugPanelSettings::instance()->password);
}

void PasswordView::Show(std::function<void(bool)> onResponse) {
    this->onResponse = std::move(onResponse);
    gameObject()->SetActive(true);
    SetEntered({});
}

void PasswordView::OnDigitPressed(int digit) {
    SetEntered(fmt::format("{}{}", enteredPassword, digit));
    if (enteredPassword.size() >= password().size())
        OnFinished(enteredPassword == password());
}

void PasswordView::OnFinished(bool success) {
    gameObject()->SetActive(false);
    // The callback is copied before the call, so it may call Show and replace the member while it
    // is still running.
    if (const auto respond = onResponse)
        respond(success);
}

void PasswordView::Describe(TypeBuilder<PasswordView>& type) {
    type.Field("progressLabel", &PasswordView::progressLabel)
        .Method("OnDigitPressed", &PasswordView::OnDigitPressed)
        .Method("OnFinished", &PasswordView::OnFinished);
}

void PasswordView::OnFrame() {
    // One frame may bring several characters. The active check is repeated for each, so digits
    // typed after the one that completed the code are dropped.
    for (const char typed : Input::typedText())
        if (typed >= '0' && typed <= '9' && isActiveAndEnabled())
            OnDigitPressed(typed - '0');
}

void PasswordView::SetEntered(std::string digits) {
    enteredPassword = std::move(digits);
    if (progressLabel)
        progressLabel->setText(StringUtils::Repeat("•", static_cast<int>(enteredPassword.size())));
}

} // namespace OrvantaTools::DebugTools
