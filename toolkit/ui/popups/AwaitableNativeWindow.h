#pragma once

#include "toolkit/ui/popups/NativeWindow.h"

#include <memory>

namespace OrvantaTools::UI {

/// Base of the pop-ups that ask something. Each copy has an answer of its own.
class AwaitableNativeWindow : public NativeWindow {
public:
    void OnOkSuccessPressed();

    static void Describe(TypeBuilder<AwaitableNativeWindow>& type);

protected:
    /// Binds whichever of the two buttons is set.
    void BindButtons(Ref<Button> ok, Ref<Button> cancel);
    /// Completes once the pop-up is destroyed, with whether its OK closed it.
    Task<bool> Answer();

private:
    /// Shared with `Answer`, which outlives the pop-up.
    std::shared_ptr<bool> success = std::make_shared<bool>(false);
};

} // namespace OrvantaTools::UI
