#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

#include <string>

namespace BaseHC {

/// Where the base layer sends its own analytics events.
class IHCAnalyticsManager {
public:
    /// The sink that was created last.
    static inline Ref<IHCAnalyticsManager> Instance;

    virtual ~IHCAnalyticsManager() = default;

    virtual void TrackCustomEvent(const std::string& eventName) = 0;
    virtual void LevelStart(int levelIndex, const std::string& parameter) = 0;
    virtual void LevelFinished(int levelIndex, const std::string& parameter) = 0;
    virtual void LevelFailed(int levelIndex, const std::string& parameter) = 0;
};

/// A sink that discards everything.
class BaseHCAnalyticsManager : public Component, public IHCAnalyticsManager {
public:
    void TrackCustomEvent(const std::string&) override {}
    void LevelStart(int, const std::string&) override {}
    void LevelFinished(int, const std::string&) override {}
    void LevelFailed(int, const std::string&) override {}

    static void Describe(TypeBuilder<BaseHCAnalyticsManager>& type) {
        type.Implements<IHCAnalyticsManager>();
    }

protected:
    void OnCreated() override { Instance = this; }
};

} // namespace BaseHC
