#pragma once

#include "toolkit/ui/vendors/AdsManager.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace OrvantaTools {

/// A button that offers an advertisement. With advertising switched off, none is ever watched.
class WatchAdButtonView : public Component {
public:
    AdType type = AdType::RewardedVideo;
    Ref<Button> button;
    Ref<GameObject> availableParent;
    Ref<GameObject> notAvailableParent;
    std::string nameInAnalytics;

    /// The callback is neither kept nor called.
    void SubscribeAdWatched(const std::function<void(bool)>&) {}
    void SubscribeAdWatched(const std::function<void()>&) {}

    static void Describe(TypeBuilder<WatchAdButtonView>& type);
};

/// The choice between a reward and a multiple of it for an advertisement. It only holds its parts.
class X1X3EarningView : public Component {
public:
    Ref<Text> x1Amount;
    Ref<Text> x3Amount;
    Ref<Text> x3Multiplier;
    Ref<WatchAdButtonView> x3Button;
    Ref<Button> x1Button;
    bool dollarSign = true;

    static void Describe(TypeBuilder<X1X3EarningView>& type);
};

} // namespace OrvantaTools
