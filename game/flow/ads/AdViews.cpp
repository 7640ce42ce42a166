/*
 * Adapts screen pieces to advertisements: a rectangle moves up by a fixed offset when a banner
 * shows, and a loading image is animated from the scaled clock.
 */
#include "game/flow/ads/AdViews.h"

#include "engine/core/Time.h"
#include "game/flow/ads/IMainSDKManager.h"

#include <cmath>

namespace BaseHC {

void AdBlockerHandler::Describe(TypeBuilder<AdBlockerHandler>& type) {
    type.Field("_blocker", &AdBlockerHandler::_blocker);
}

bool BannerOffsetHandler::BannerShown() const {
    return IMainSDKManager::instance->IsBannerShown();
}

void BannerOffsetHandler::UpdateOffset() {
    _targetRect->setAnchoredPosition({_targetRect->anchoredPosition().x, BannerHeight()});
}

void BannerOffsetHandler::OnActivated() {
    // Only the first activation records the height. Recording it again would stack the offset: 20
    // becomes 120, then 220.
    if (!std::exchange(_initialized, true))
        _startHeight = _targetRect->anchoredPosition().y;
    UpdateOffset();
}

void BannerOffsetHandler::Describe(TypeBuilder<BannerOffsetHandler>& type) {
    type.Field("_targetRect", &BannerOffsetHandler::_targetRect)
        .Field("_bannerOffset", &BannerOffsetHandler::_bannerOffset);
}

void LoadingIcon::OnFrame() {
    if (!image)
        return;
    // A triangle wave with a period of 2: times 0, 0.5, 1 and 1.5 give 0, 0.5, 1 and 0.5.
    fillValue = static_cast<float>(1 - std::abs(std::fmod(Time::time(), 2) - 1));
    // Turns only while the fill falls, so 0.75 gives 270 degrees; a rising or unchanged fill gives
    // 0.
    transform()->setEulerAngles({0, 0, lastFillValue > fillValue ? fillValue * 360 : 0});
    lastFillValue = fillValue;
    image->setFillAmount(fillValue);
}

} // namespace BaseHC
