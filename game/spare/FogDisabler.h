#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

namespace HcUtils {

/// While enabled, keeps the fog out of the picture of the camera on its object, and of no other.
class FogDisabler : public Component {
protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    bool previousFogState = false;
};

} // namespace HcUtils
