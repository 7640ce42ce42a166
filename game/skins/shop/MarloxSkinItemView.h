#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/skins/BaseHCSkinController.h"

namespace Marlox::UI {

/// One skin in the shop. Its tab sets the flags and then calls `UpdateView`.
class MarloxSkinItemView : public Component {
public:
    Ref<Image> _bgImage;
    Ref<Image> _image;
    Ref<GameObject> _unboughtParent; ///< The price tag; may be absent.
    Ref<GameObject> _lockedParent;
    Ref<GameObject> _activatedParent;
    Ref<GameObject> _noMoneyParent; ///< Shown whenever the price is above the coins, owned or not.
    Ref<GameObject> _forAdParent;
    Ref<GameObject> _uniqueParent;
    Ref<GameObject> _selectionParent;
    Ref<Image> _buttonImage;
    Ref<Text> _priceText;
    Ref<Button> _button;
    Ref<ParticleSystem> _particleSystem; ///< Played when the skin becomes the player's.
    Color _activeBgColor;
    Color _inactiveBgColor;
    Color _unboughtColor; ///< While the player neither owns the skin nor can afford it.
    Ref<Image> _becameAvailable;
    Ref<Image> _noMoneyTweenOverlay;
    float _selectionScale = 1.1f;

    std::int64_t id = -1;
    int Index = 0;
    /// Raised with `id`.
    Event<std::int64_t> ButtonPressed;

    /// Makes this the item of a skin, and names the object after it.
    void Init(Ref<BaseHCSkinViewConfig> config);
    virtual Ref<BaseHCSkinController> Controller() const { return _config->Controller(); }
    bool ForAd() const { return Controller()->IsForAd(id); }
    bool IsUnique() const { return _config->isUnique; }

    bool Selected() const { return _selected; }
    void setSelected(bool value) { Change(_selected, value); }
    bool Locked() const { return _locked; }
    void setLocked(bool value) { Change(_locked, value); }
    bool Active() const { return _active; }
    void setActive(bool value) { Change(_active, value); }
    bool Owned() const { return _owned; }
    void setOwned(bool value) { Change(_owned, value); }
    bool EnoughMoney() const { return _enoughMoney; }
    void setEnoughMoney(bool value) { Change(_enoughMoney, value); }

    /// Does nothing unless a flag has changed.
    void UpdateView();
    void TryAnimateSelection();
    void PlayAvailableEffect();

    static void Describe(TypeBuilder<MarloxSkinItemView>& type);

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void Change(bool& flag, bool value) { _valuesChanged |= std::exchange(flag, value) != value; }
    void OnButtonPressed();

    Ref<BaseHCSkinViewConfig> _config;
    bool _selected = false;
    bool _locked = false;
    bool _active = false;
    bool _owned = false;
    bool _enoughMoney = false;
    bool _lastSelected = false;
    bool _lastOwned = false;
    bool _valuesChanged = false;
};

/// The item of the game's skin set.
class MarloxSkinItemView_Template : public MarloxSkinItemView {};

} // namespace Marlox::UI
