#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/Game.h"
#include "toolkit/ui/vendors/PurchasableProductView.h"

// The small pieces of a screen that make room for advertisements.
namespace BaseHC {

/// Shows its child "Blocker" exactly while `ShowCondition` holds.
class AdBlockerHandler : public Component {
public:
    Ref<GameObject> _blocker;

    virtual bool ShowCondition() const { return false; }

    static void Describe(TypeBuilder<AdBlockerHandler>& type);

protected:
    void OnCreated() override { _blocker = transform()->Find("Blocker")->gameObject(); }

private:
    void OnFrame() override { _blocker->SetActive(ShowCondition()); }
};

/// Lifts a rectangle above the banner, if one is shown at the moment when this is activated.
class BannerOffsetHandler : public Component {
public:
    Ref<RectTransform> _targetRect;
    float _bannerOffset = 100;

    bool BannerShown() const;
    /// The anchored height at which the rectangle belongs now.
    float BannerHeight() const { return _startHeight + (BannerShown() ? _bannerOffset : 0); }
    void UpdateOffset();

    static void Describe(TypeBuilder<BannerOffsetHandler>& type);

protected:
    void OnActivated() override;

private:
    float _startHeight = 0;
    bool _initialized = false;
};

/// The offer to remove the advertisements.
class NoAdsView : public PurchasableProductView {};

/// Fills the image on its object in one second of scaled time, and empties it with a turn in the next.
class LoadingIcon : public Component {
public:
    Ref<Image> image;
    float fillValue = 0;
    float lastFillValue = 0;
    Quaternion startRotation;
    Quaternion endRotation;

protected:
    void OnCreated() override { image = GetComponent<Image>(); }

private:
    void OnFrame() override;
};

} // namespace BaseHC
