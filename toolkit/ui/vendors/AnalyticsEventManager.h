#pragma once

#include "toolkit/foundation/scene/ComponentHasInstance.h"

#include <string>

namespace OrvantaTools {

/// The toolkit's analytics, which is switched off: a subclass would send these events.
class AnalyticsEventManager : public ComponentHasInstance<AnalyticsEventManager> {
public:
    bool isWatchedSent = false;

    /// Whether the device can reach the internet in any way.
    static bool internet();
    static std::string internetStr() { return internet() ? "available" : "not_available"; }

    virtual void LevelStart(const std::string& /*levelNumber*/) {}
    virtual void LevelFailed(const std::string& /*levelNumber*/) {}
    virtual void LevelFinish(const std::string& /*levelNumber*/) {}
    virtual void OnAdPressed(const std::string& /*type*/, const std::string& /*placement*/,
                             bool /*available*/) {}
    virtual void OnAdShowingFinished(const std::string& /*type*/, const std::string& /*placement*/,
                                     const std::string& /*state*/) {}

    static void Describe(TypeBuilder<AnalyticsEventManager>& type);
};

} // namespace OrvantaTools
