#pragma once

#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

enum class AdType { RewardedVideo, Interstitial, Banner };
void Describe(TypeBuilder<AdType>& type);

/// The toolkit's advertising, which is switched off.
class AdsManager : public Component {
public:
    static bool AdsEnabled() { return false; }
};

} // namespace OrvantaTools
