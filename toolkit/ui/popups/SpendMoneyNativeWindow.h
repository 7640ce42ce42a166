#pragma once

#include "engine/ui/graphics/Text.h"
#include "toolkit/ui/popups/AwaitableNativeWindow.h"

#include <string>

namespace OrvantaTools::UI {

/// Stands in for the store's confirmation of a price. Its template binds its OK button.
class SpendMoneyNativeWindow : public AwaitableNativeWindow {
public:
    Ref<Text> priceLabel;

    /// Gives whether the player agreed to pay.
    static Task<bool> Show(std::string moneyString);

    static void Describe(TypeBuilder<SpendMoneyNativeWindow>& type);
};

} // namespace OrvantaTools::UI
