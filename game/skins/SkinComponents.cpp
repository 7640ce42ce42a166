/*
 * Describes the skin components that carry data. Changing one of the quoted names, unlike renaming
 * a member, would stop existing saves from matching that field.
 */
#include "game/skins/SkinComponents.h"

namespace BaseHC {

void SkinId::Describe(TypeBuilder<SkinId>& type) {
    type.Implements<IComponentData>().Field("id", &SkinId::id);
}

void ActiveSkinId::Describe(TypeBuilder<ActiveSkinId>& type) {
    type.Implements<IComponentData>().Field("activeSkinId", &ActiveSkinId::activeSkinId);
}

void SkinProgressiveLock::Describe(TypeBuilder<SkinProgressiveLock>& type) {
    type.Implements<IComponentData>()
        .Field("target", &SkinProgressiveLock::target)
        .Field("progress", &SkinProgressiveLock::progress);
}

} // namespace BaseHC
