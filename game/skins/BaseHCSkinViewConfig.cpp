/*
 * Registers the fields of collectable items and skins for reading, and gives a config that comes
 * without an id one worked out from its name.
 */
#include "game/skins/BaseHCSkinViewConfig.h"

#include "toolkit/foundation/math/Hash.h"

namespace BaseHC {

void BaseHCItemViewConfig::UpdateID() {
    id = Utils::ToHash(name());
}

// Registered below as the type's check. Both 0 and -1 count as missing; an id that is already set
// is left alone.
void BaseHCItemViewConfig::FillMissingId() {
    if (id == 0 || id == noId)
        UpdateID();
}

void BaseHCItemViewConfig::Describe(TypeBuilder<BaseHCItemViewConfig>& type) {
    type.Implements<IdContainer>()
        .Attribute(AssetSource{"skins"})
        .Check(&BaseHCItemViewConfig::FillMissingId)
        .Field("id", &BaseHCItemViewConfig::id)
        .Field("ico", &BaseHCItemViewConfig::ico);
}

void BaseHCSkinViewConfig::Describe(TypeBuilder<BaseHCSkinViewConfig>& type) {
    type.Base<BaseHCItemViewConfig>()
        .Implements<IHCGiftableConfig>()
        .Field("startClaimed", &BaseHCSkinViewConfig::startClaimed)
        .Field("price", &BaseHCSkinViewConfig::price)
        .Field("isForAd", &BaseHCSkinViewConfig::isForAd)
        .Field("isUnique", &BaseHCSkinViewConfig::isUnique);
}

} // namespace BaseHC
