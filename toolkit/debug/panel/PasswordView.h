#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/Toolkit.h"

#include <functional>
#include <string>

namespace OrvantaTools::DebugTools {

/// The keypad that asks for the debug panel's access code. Digits come from its buttons or the keyboard.
class PasswordView : public Component {
public:
    Ref<Text> progressLabel; ///< Shows a dot for each digit entered. May be absent.

    static std::string password();

    /// Asks afresh. Once as many digits are entered as the code has, the keypad hides and tells `onResponse`
    /// whether they were right.
    void Show(std::function<void(bool)> onResponse);
    void OnDigitPressed(int digit);
    void OnFinished(bool success);

    static void Describe(TypeBuilder<PasswordView>& type);

protected:
    void OnFrame() override;

private:
    void SetEntered(std::string digits);

    std::function<void(bool)> onResponse;
    std::string enteredPassword;
};

} // namespace OrvantaTools::DebugTools
