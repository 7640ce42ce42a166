#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"

namespace OrvantaTools {

class DebugSettings : public SettingsScriptable<DebugSettings> {
public:
    /// A factor of the engine's time scale.
    float timeSpeed() const { return _timeSpeed; }
    /// A new value takes effect at once, through the world root; `NullReferenceError` when there is none.
    void setTimeSpeed(float speed);

    static void Describe(TypeBuilder<DebugSettings>& type);

protected:
    bool inRepository() const override { return false; }

private:
    float _timeSpeed = 1;
};

} // namespace OrvantaTools
