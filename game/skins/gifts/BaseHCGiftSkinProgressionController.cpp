/*
 * Moves a single gift bar along the list of locked rewards. The state lives in the entity world:
 * `WinProgressTarget` marks the current skin and `SkinProgressiveLock` holds its bar. Start-up
 * repairs that state, `AddProgress` fills the bar, and `CompleteProgression` unlocks the skin and
 * passes the mark to the next locked one.
 */
#include "game/skins/gifts/BaseHCGiftSkinProgressionController.h"

#include "toolkit/foundation/math/NumberMath.h"
#include "toolkit/foundation/math/RandomDraws.h"

namespace BaseHC {

float StepTowards(float progress, float target, float step) {
    return static_cast<float>(Utils::MoveTowards(progress, target, step));
}

void BaseHCGiftSkinProgressionController::OnInited() {
    if (!viewConfigs())
        return;
    Controller::OnInited();
    // A saved target has lost its bar when its skin is no longer configured as a locked one.
    if (ProgressionExists() && (!isActive() || !ECSUtils::HasComponent<SkinProgressiveLock>(TargetEntity())))
        ClearProgression();
    // Checked after the clean-up above, so a target that was just dropped is replaced at once.
    if (isActive() && !ProgressionExists())
        ProgressiveLockNext();
}

float BaseHCGiftSkinProgressionController::GetPerLevelProgression() {
    // The roll is stored, so a level and a boost use the same step until the next roll.
    return progressionPerLevel = static_cast<float>(Utils::Random(15, 35));
}

Ref<IHCGiftableConfig> BaseHCGiftSkinProgressionController::GetTargetConfig() const {
    return SkinController()->GetSkinConfig(ECSUtils::GetComponentData<SkinId>(TargetEntity()).id);
}

void BaseHCGiftSkinProgressionController::CompleteProgression(std::int64_t id, bool own) {
    // The unlock has to come first: an owned reward must not be locked, and `ProgressiveLockNext`
    // would otherwise pick this same skin again.
    SkinController()->UnlockSkin(id);
    if (own)
        OwnReward(id);
    ProgressiveLockNext();
}

void BaseHCGiftSkinProgressionController::AddProgress(float step) {
    if (!ProgressionExists())
        return;
    ECSUtils::ModifyComponent<SkinProgressiveLock>(TargetEntity(), [=](SkinProgressiveLock& bar) {
        // Clamped at the target: 90 of 100 with a step of 25 ends at 100.
        bar.progress = StepTowards(bar.progress, bar.target, step);
    });
}

void BaseHCGiftSkinProgressionController::ProgressiveLockNext() {
    // The old mark goes first, as `TargetEntity` expects a single marked skin. When no locked
    // reward follows, none stays marked and the progression is over.
    if (ProgressionExists())
        ECSUtils::RemoveComponent<WinProgressTarget>(TargetEntity());
    for (const auto reward : viewConfigs().value_or(SkinConfigs())) {
        if (SkinController()->IsLocked(reward->id)) {
            const Entity skin = SkinController()->GetSkinEntity(reward->id);
            ECSUtils::AddComponent(skin, SkinProgressiveLock{.target = 100});
            ECSUtils::AddComponent(skin, WinProgressTarget{});
            return;
        }
    }
}

void BaseHCGiftSkinProgressionController::ClearProgression() {
    const Entity skin = TargetEntity();
    // The bar may already be gone, as `OnInited` allows for. `SkinLocked` stays on the skin.
    ECSUtils::TryRemoveComponent<SkinProgressiveLock>(skin);
    ECSUtils::TryRemoveComponent<WinProgressTarget>(skin);
}

void BaseHCGiftSkinProgressionController::Describe(TypeBuilder<BaseHCGiftSkinProgressionController>& type) {
    type.Base<Controller>().Abstract().Implements<IHCGiftProgressionController>().Attribute(
        UpdateAfter{&TypeOf<BaseHCSkinController>()});
}

} // namespace BaseHC
