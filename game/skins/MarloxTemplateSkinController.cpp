/*
 * Ties the template skins to the running game: the list of configurations comes from the
 * `MarloxSkinViewConfigs` instance, the money and the set's controller from `MarloxRoot`. Both
 * instances must exist before these methods are called.
 */
#include "game/skins/MarloxTemplateSkinController.h"

#include "game/flow/MarloxRoot.h"
#include "game/flow/money/MarloxMoneyController.h"

namespace Marlox {

void Describe(TypeBuilder<SkinLockType>& type) {
    type.Value("None", SkinLockType::None).Value("Progress", SkinLockType::Progress);
}

Ref<BaseHCSkinController> MarloxTemplateSkinViewConfig::Controller() const {
    return MarloxRoot::instance()->templateSkins;
}

void MarloxTemplateSkinViewConfig::Describe(TypeBuilder<MarloxTemplateSkinViewConfig>& type) {
    type.Base<BaseHCSkinViewConfig>().Field("lockType", &MarloxTemplateSkinViewConfig::lockType);
}

void MarloxSkinViewConfigs::Describe(TypeBuilder<MarloxSkinViewConfigs>& type) {
    type.Base<ComponentHasInstance>().Field("templateSkins", &MarloxSkinViewConfigs::templateSkins);
}

SkinConfigs MarloxTemplateSkinController::viewConfigs() const {
    const auto& skins = MarloxSkinViewConfigs::instance()->templateSkins;
    // Built element by element, because a vector of refs to the derived config does not convert to
    // `SkinConfigs`. The order is kept.
    return {skins.begin(), skins.end()};
}

Ref<IHCMoneyController> MarloxTemplateSkinController::MoneyController() const {
    return MarloxRoot::instance()->money;
}

std::string MarloxTemplateSkinController::NameInAnalytics() const {
    // Gives "SKINS:TEMPLATE:", since the base class supplies "SKINS:".
    return BaseHCSkinController::NameInAnalytics() + "TEMPLATE:";
}

} // namespace Marlox
