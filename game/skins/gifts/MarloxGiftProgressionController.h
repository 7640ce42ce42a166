#pragma once

#include "game/skins/MarloxTemplateSkinController.h"
#include "game/skins/gifts/BaseHCGiftSkinProgressionController.h"

namespace Marlox {

/// Lists the gift rewards in the order in which they are offered. Each is also a skin of the game's set.
class MarloxGiftProgressionRewardsConfig : public ComponentHasInstance<MarloxGiftProgressionRewardsConfig> {
public:
    std::vector<Ref<MarloxTemplateSkinViewConfig>> rewards;

    static void Describe(TypeBuilder<MarloxGiftProgressionRewardsConfig>& type);
};

/// The gift progression of the game's skin set.
class MarloxGiftProgressionController
    : public BaseHCGiftSkinProgressionControllerOf<HCTemplateSkinsTag, HCTemplateSkin> {
public:
    std::optional<SkinConfigs> viewConfigs() const override;
    Ref<BaseHCSkinController> SkinController() const override;
    bool isActive() const override { return true; }
};

} // namespace Marlox
