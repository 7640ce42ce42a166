/*
 * Draws one shop skin from a set of flags. `Init` has to run first, because the controller, the
 * price and the id all come through the config. After that the setters only record that something
 * changed, and `UpdateView` applies the flags in one pass. A press is passed on through
 * `ButtonPressed`, so buying and activating are left to the subscriber.
 */
#include "game/skins/shop/MarloxSkinItemView.h"

#include "engine/tween/Tweens.h"
#include "toolkit/foundation/scene/SceneObjects.h"
#include "toolkit/foundation/text/DisplayText.h"

namespace Marlox::UI {
namespace {

/// Shows `image` for as long as `tween` takes to play there and back.
void Flash(Ref<Image> image, Tween tween) {
    image->gameObject()->SetActive(true);
    // Two yoyo loops are one trip out and one back, so a tween of 0.2 seconds keeps the image
    // visible for 0.4.
    tween.SetLoops(2, LoopType::Yoyo).OnComplete([image] { image->gameObject()->SetActive(false); });
}

} // namespace

void MarloxSkinItemView::Init(Ref<BaseHCSkinViewConfig> config) {
    _config = config;
    // `_config` and `id` must be set before the calls below, since `Controller()` reads the first
    // and `ForAd()` needs both.
    id = config->id;
    gameObject()->setName(config->name());
    _image->setSprite(config->ico);
    // Both fields start equal, so a skin that is already owned does not set off the particles at
    // the first `UpdateView`.
    _owned = _lastOwned = Controller()->IsOwned(id);
    _priceText->setText(ForAd() ? "0" : Utils::ToStringWithSuffixes(config->price));
    if (ForAd())
        Utils::SetActiveSafe(_unboughtParent, false);
    // Forces the first `UpdateView` to draw even if no setter changes a flag before it.
    _valuesChanged = true;
}

void MarloxSkinItemView::UpdateView() {
    if (!std::exchange(_valuesChanged, false))
        return;
    const bool onOffer = !_owned && !_locked;
    _lockedParent->SetActive(_locked);
    _forAdParent->SetActive(onOffer && ForAd());
    Utils::SetActiveSafe(_unboughtParent, onOffer && !ForAd());
    _uniqueParent->SetActive(onOffer && IsUnique() && !_active && !_selected);
    _activatedParent->SetActive(_active && !_locked);
    _noMoneyParent->SetActive(!_enoughMoney);
    _bgImage->setColor(_active ? _activeBgColor : _owned || _enoughMoney ? _inactiveBgColor : _unboughtColor);
    // The exchange stores the new state while comparing, so one change of ownership starts the
    // particles once.
    if (std::exchange(_lastOwned, _owned) != _owned)
        _particleSystem->gameObject()->SetActive(true);
    TryAnimateSelection();
}

void MarloxSkinItemView::TryAnimateSelection() {
    // A refresh caused by another flag must not restart the scaling, so an unchanged selection
    // ends here.
    if (std::exchange(_lastSelected, _selected) == _selected)
        return;
    // A tween stopped halfway leaves an arbitrary scale, so the start is set explicitly: with the
    // default 1.1, selecting runs from 1 to 1.1 and deselecting from 1.1 to 1.
    Tweens::KillAll(transform());
    transform()->setLocalScale(Vector3(_selected ? 1 : _selectionScale));
    Tweens::Scale(transform(), _selected ? _selectionScale : 1, 0.2f);
}

void MarloxSkinItemView::PlayAvailableEffect() {
    Flash(_becameAvailable, Tweens::Fade(_becameAvailable, 1, 1));
}

void MarloxSkinItemView::OnCreated() {
    _button->onClick.Subscribe(this, &MarloxSkinItemView::OnButtonPressed);
}

void MarloxSkinItemView::OnDeactivated() {
    Utils::SetActiveSafe(_particleSystem, false);
}

void MarloxSkinItemView::OnButtonPressed() {
    // Raised before the flags are tested, so a purchase made by the subscriber counts. With 400
    // coins and a price of 300, 100 remain and `_enoughMoney` may turn false, but `_owned` then
    // prevents the flash.
    ButtonPressed.Raise(id);
    if (_enoughMoney || _owned)
        return;
    Tweens::KillAll(_noMoneyTweenOverlay);
    // Restarts from zero alpha, since a flash cut short by a quick second press would otherwise
    // leave its tint as the starting colour.
    _noMoneyTweenOverlay->setColor({1, 0.5f, 0.3f, 0});
    Flash(_noMoneyTweenOverlay, Tweens::Tint(_noMoneyTweenOverlay, {1, 0.3f, 0.2f, 0.7f}, 0.2f));
}

void MarloxSkinItemView::Describe(TypeBuilder<MarloxSkinItemView>& type) {
    using Self = MarloxSkinItemView;
    type.Field("_bgImage", &Self::_bgImage)
        .Field("_image", &Self::_image)
        .Field("_unboughtParent", &Self::_unboughtParent)
        .Field("_lockedParent", &Self::_lockedParent)
        .Field("_activatedParent", &Self::_activatedParent)
        .Field("_noMoneyParent", &Self::_noMoneyParent)
        .Field("_forAdParent", &Self::_forAdParent)
        .Field("_uniqueParent", &Self::_uniqueParent)
        .Field("_selectionParent", &Self::_selectionParent)
        .Field("_buttonImage", &Self::_buttonImage)
        .Field("_priceText", &Self::_priceText)
        .Field("_button", &Self::_button)
        .Field("_particleSystem", &Self::_particleSystem)
        .Field("_activeBgColor", &Self::_activeBgColor)
        .Field("_inactiveBgColor", &Self::_inactiveBgColor)
        .Field("_unboughtColor", &Self::_unboughtColor)
        .Field("_becameAvailable", &Self::_becameAvailable)
        .Field("_noMoneyTweenOverlay", &Self::_noMoneyTweenOverlay)
        .Field("_selectionScale", &Self::_selectionScale);
}

} // namespace Marlox::UI
