/*
 * Registers the authored look of skins: a common base entry, one kind of entry for bought skins
 * and one for skins unlocked by progress, and a scene component that holds the list for each kind.
 * Nothing is computed or checked here.
 */
#include "toolkit/ECSGame/skins/SkinViewConfig.h"

namespace OrvantaTools::ECSGame {

void SkinViewConfig::Describe(TypeBuilder<SkinViewConfig>& type) {
    type.Class()
        .Attribute(Serializable{})
        .Field("ico", &SkinViewConfig::ico)
        .Field("startUnlocked", &SkinViewConfig::startUnlocked);
}

void MoneySkinViewConfig::Describe(TypeBuilder<MoneySkinViewConfig>& type) {
    // Adds no fields; the icon and the unlock flag come in through the base registration.
    type.Class().Attribute(Serializable{}).Base<SkinViewConfig>();
}

void ProgressSkinViewConfig::Describe(TypeBuilder<ProgressSkinViewConfig>& type) {
    type.Class()
        .Attribute(Serializable{})
        .Base<SkinViewConfig>()
        .Field("icoFilled", &ProgressSkinViewConfig::icoFilled);
}

void MoneySkinsViewConfig::Describe(TypeBuilder<MoneySkinsViewConfig>& type) {
    // The list holds its entries by value, so the entry type needs a description of its own, given
    // above.
    type.Base<ComponentHasInstance<MoneySkinsViewConfig>>().Field("items", &MoneySkinsViewConfig::items);
}

void ProgressSkinsViewConfig::Describe(TypeBuilder<ProgressSkinsViewConfig>& type) {
    type.Base<ComponentHasInstance<ProgressSkinsViewConfig>>().Field("items",
                                                                     &ProgressSkinsViewConfig::items);
}

} // namespace OrvantaTools::ECSGame
