/*
 * Registers the fields of the skin item and tab views under text names and does nothing else. The
 * text passed to `Field` is independent of the member beside it, so renaming a member does not
 * rename its entry.
 */
#include "toolkit/ECSGame/skins/SkinViews.h"

namespace OrvantaTools::ECSGame {

void SkinItemView::Describe(TypeBuilder<SkinItemView>& type) {
    type.Field("ico", &SkinItemView::ico)
        .Field("activateButton", &SkinItemView::activateButton)
        .Field("selectionParent", &SkinItemView::selectionParent)
        .Field("unlockedParent", &SkinItemView::unlockedParent)
        .Field("lockedParent", &SkinItemView::lockedParent)
        .Field("unlockParticles", &SkinItemView::unlockParticles);
}

void SkinsTabView::Describe(TypeBuilder<SkinsTabView>& type) {
    type.Field("slotsParent", &SkinsTabView::slotsParent).Field("slotTemplate", &SkinsTabView::slotTemplate);
}

void MoneySkinTabView::Describe(TypeBuilder<MoneySkinTabView>& type) {
    type.Field("unlockButton", &MoneySkinTabView::unlockButton)
        .Field("unlockPriceText", &MoneySkinTabView::unlockPriceText);
}

// Registers only the filled icon, by the same text name that `ProgressSkinViewConfig` uses for its
// sprite.
void ProgressSkinItemView::Describe(TypeBuilder<ProgressSkinItemView>& type) {
    type.Field("icoFilled", &ProgressSkinItemView::icoFilled);
}

} // namespace OrvantaTools::ECSGame
