/*
 * Supplies the gift progression with its list of rewards, taken from the config instance, and with
 * the skin controller that the root object holds.
 */
#include "game/skins/gifts/MarloxGiftProgressionController.h"

#include "game/flow/MarloxRoot.h"

namespace Marlox {

void MarloxGiftProgressionRewardsConfig::Describe(TypeBuilder<MarloxGiftProgressionRewardsConfig>& type) {
    type.Base<ComponentHasInstance>().Field("rewards", &MarloxGiftProgressionRewardsConfig::rewards);
}

std::optional<SkinConfigs> MarloxGiftProgressionController::viewConfigs() const {
    const auto config = MarloxGiftProgressionRewardsConfig::instance();
    // A missing config gives `nullopt`, which callers can tell apart from a config with an empty
    // list.
    if (!config)
        return std::nullopt;
    return SkinConfigs(config->rewards.begin(), config->rewards.end());
}

Ref<BaseHCSkinController> MarloxGiftProgressionController::SkinController() const {
    return MarloxRoot::instance()->templateSkins;
}

} // namespace Marlox
