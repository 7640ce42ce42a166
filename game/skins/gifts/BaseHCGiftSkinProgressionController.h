#pragma once

#include "game/skins/BaseHCSkinController.h"

#include <optional>

namespace BaseHC {

/// The gift bar as its window sees it. `Target`, `Progress` and `GetTargetConfig` need a progression to
/// exist.
class IHCGiftProgressionController {
public:
    virtual ~IHCGiftProgressionController() = default;

    /// False once no reward is left to unlock.
    virtual bool ProgressionExists() const = 0;
    /// The step that was rolled last.
    virtual float ProgressionPerLevel() const = 0;
    /// The step of a boost.
    virtual float ProgressionForAd() const = 0;
    virtual float Target() const = 0;
    virtual float Progress() const = 0;
    /// Rolls the step of a level.
    virtual float GetPerLevelProgression() = 0;
    virtual Ref<IHCGiftableConfig> GetTargetConfig() const = 0;
    /// Gives the player a reward that is unlocked, once an advertisement has been watched for it.
    virtual void OwnReward(std::int64_t id) = 0;
    /// Unlocks the reward, with `own` also gives it, and moves on to the next one.
    virtual void CompleteProgression(std::int64_t id, bool own) = 0;
    /// Fills the bar by `step`, at most to its end. A full bar unlocks nothing by itself.
    virtual void AddProgress(float step) = 0;
};

/// `progress` moved by `step` towards `target`, never past it.
float StepTowards(float progress, float target, float step);

/// Unlocks reward skins one after another, each when won levels have filled its bar.
class BaseHCGiftSkinProgressionController : public Controller, public IHCGiftProgressionController {
public:
    float progressionPerLevel = 15;

    void OnInited() override;

    bool ProgressionExists() const override { return static_cast<bool>(TargetEntity()); }
    float ProgressionPerLevel() const override { return progressionPerLevel; }
    float ProgressionForAd() const override { return progressionPerLevel; }
    float Target() const override { return Bar().target; }
    float Progress() const override { return Bar().progress; }
    float GetPerLevelProgression() override;
    Ref<IHCGiftableConfig> GetTargetConfig() const override;
    void OwnReward(std::int64_t id) override { SkinController()->TryOwnForWatchedAd(id); }
    void CompleteProgression(std::int64_t id, bool own) override;
    void AddProgress(float step) override;

    /// The rewards, in the order in which they are offered. Without a list the controller does nothing.
    virtual std::optional<SkinConfigs> viewConfigs() const { return std::nullopt; }
    virtual Ref<BaseHCSkinController> SkinController() const { return {}; }
    virtual bool isActive() const { return false; }

    /// The skin whose bar is being filled, or the null entity.
    Entity TargetEntity() const { return ECSUtils::GetSingleEntity<WinProgressTarget>(true); }
    /// Starts an empty bar on the first reward that is locked, if there is one.
    void ProgressiveLockNext();
    void ClearProgression();

    static void Describe(TypeBuilder<BaseHCGiftSkinProgressionController>& type);

private:
    SkinProgressiveLock Bar() const {
        return ECSUtils::GetComponentData<SkinProgressiveLock>(TargetEntity());
    }
};

/// The progression whose rewards belong to the skin set with these two flags.
template <class TController, class TSkin>
class BaseHCGiftSkinProgressionControllerOf : public BaseHCGiftSkinProgressionController {
public:
    Ref<BaseHCSkinController> SkinController() const override {
        return Get<BaseHCSkinControllerOf<TController, TSkin>>();
    }

    static void Describe(TypeBuilder<BaseHCGiftSkinProgressionControllerOf>& type) {
        type.template Base<BaseHCGiftSkinProgressionController>();
    }
};

} // namespace BaseHC
