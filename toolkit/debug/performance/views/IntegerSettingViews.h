#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::DebugTools {

/// Base of a view that shows an integer and, on a button, sets it to the typed one. Any other text is
/// ignored.
class IntegerSettingView : public Component {
public:
    Ref<Text> curr;
    Ref<InputField> input;
    Ref<Button> set;

    virtual void Show() = 0;
    void OnSetPressed();

    static void Describe(TypeBuilder<IntegerSettingView>& type);

protected:
    virtual void Apply(int value) = 0;

    void OnCreated() override;
    void OnActivated() override { Show(); }
};

/// Sets `DebugSleeps::sleepMS`, and says so in its note when the typed number was beyond the limit.
class DebugSleepsView : public IntegerSettingView {
public:
    Ref<Text> limitNote;

    void Show() override;

    static void Describe(TypeBuilder<DebugSleepsView>& type);

protected:
    void Apply(int value) override;
};

/// Sets the target frame rate.
class TargetFrameRateView : public IntegerSettingView {
public:
    void Show() override;

protected:
    void Apply(int value) override;
};

} // namespace OrvantaTools::DebugTools
