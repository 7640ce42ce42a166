#pragma once

#include "game/flow/money/IHCMoneyController.h"
#include "game/skins/BaseHCSkinViewConfig.h"
#include "game/skins/SkinComponents.h"
#include "toolkit/ECSGame/Controller.h"

#include <map>

namespace BaseHC {

/// Lets a scene component follow the active skin of a set.
class ISkinController {
public:
    virtual ~ISkinController() = default;

    /// Calls `action` with the id of each skin that is activated, for as long as `owner` lives.
    virtual void Subscribe(Owner owner, std::function<void(std::int64_t)> action) = 0;
    virtual void Unsubscribe(Owner owner) = 0;
    virtual void InvokeSkinActivated(std::int64_t id) = 0;
    /// The active skin.
    virtual std::int64_t GetSkinId() const = 0;
};

struct SkinInfo {
    Entity entity;
    Ref<BaseHCSkinViewConfig> config;
};

/// The player's collection of one set of skins, kept in the entity world: one entity for the set and one for
/// each configuration. Derive from `BaseHCSkinControllerOf`.
///
/// Starting a set in which two skins share an id, or none is start-claimed, throws `ContentError`. An id that
/// no skin has throws `KeyNotFoundError`.
class BaseHCSkinController : public Controller, public ISkinController {
public:
    /// Stands for the selected skin in `IsEnoughMoneyToBuy` and `TryBuySkin`.
    static constexpr std::int64_t selectedSkin = -1;

    std::map<std::int64_t, SkinInfo> skinEntities;
    /// The skin that the shop points at. It is not saved.
    std::int64_t selectedSkinId = 0;
    Event<std::int64_t> SkinActivated;
    Event<std::int64_t> SkinSelected;

    void InitDefault() override;
    /// Brings the saved set in line with the configurations. A locked-at-start skin that the player does not
    /// own is locked again, and an active skin that no longer exists gives way to the first start-claimed
    /// one.
    void OnInited() override;
    int updateEvery() const override { return 2; }
    void ResetValues();

    void Subscribe(Owner owner, std::function<void(std::int64_t)> action) override;
    void Unsubscribe(Owner owner) override { SkinActivated.Unsubscribe(owner); }
    void InvokeSkinActivated(std::int64_t id) override { SkinActivated.Raise(id); }
    std::int64_t GetSkinId() const override { return ActiveSkinId(); }

    /// The entity of the set; the null entity while the world has none.
    virtual Entity entity() const = 0;
    /// In the order of the shop.
    virtual SkinConfigs viewConfigs() const { return {}; }
    virtual Ref<IHCMoneyController> MoneyController() const { return {}; }
    /// What the names of the set's analytics events begin with.
    virtual std::string NameInAnalytics() const { return "SKINS:"; }

    virtual std::vector<Entity> GetSkinEntities() const = 0;
    template <class T>
    std::vector<Entity> GetSkinEntitiesWith() const {
        std::vector<Entity> skins = GetSkinEntities();
        std::erase_if(skins, [](Entity skin) { return !ECSUtils::HasComponent<T>(skin); });
        return skins;
    }
    int SkinsCount() const { return static_cast<int>(GetSkinEntities().size()); }
    std::int64_t ActiveSkinId() const;
    Entity GetSkinEntity(std::int64_t id) const { return Info(id).entity; }
    Ref<BaseHCSkinViewConfig> GetSkinConfig(std::int64_t id) const { return Info(id).config; }
    int GetSkinPrice(std::int64_t id) const { return GetSkinConfig(id)->price; }

    bool IsOwned(std::int64_t id) const { return Has<SkinOwned>(id); }
    bool IsOwned(Entity skin) const { return ECSUtils::HasComponent<SkinOwned>(skin); }
    bool IsLocked(std::int64_t id) const { return Has<SkinLocked>(id); }
    bool IsForAd(std::int64_t id) const { return Has<SkinForAd>(id); }
    bool HasProgressiveLock(std::int64_t id) const { return Has<SkinProgressiveLock>(id); }
    bool CanBeOwned(std::int64_t id) const { return !IsOwned(id) && !IsLocked(id); }
    bool CanGetForAd(std::int64_t id) const { return IsForAd(id) && CanBeOwned(id); }
    bool IsSelectedLocked() const { return IsLocked(selectedSkinId); }
    bool IsSelectedOwned() const { return IsOwned(selectedSkinId); }
    bool IsEnoughMoneyToBuy(std::int64_t id) const;
    /// Whether the coins would cover a skin that is still locked.
    bool HasSkinsToBuy() const;

    virtual void SelectSkin(std::int64_t id);
    /// Selects it too. The caller makes sure that it is owned.
    virtual void ActivateSkin(std::int64_t id);
    virtual void UnlockSkin(std::int64_t id) { UnlockSkin(GetSkinEntity(id)); }
    /// Takes off the lock and the gift bar.
    virtual void UnlockSkin(Entity skin);
    /// Takes off every lock, but no gift bar.
    void UnlockAllSkins();
    /// Activates it too.
    virtual void OwnSkin(std::int64_t id);
    /// Pays and owns it; false, changing nothing, when it is owned, locked or too dear.
    virtual bool TryBuySkin(std::int64_t id);
    /// Owns it after a watched advertisement; false unless `CanGetForAd`.
    virtual bool TryGetSkinForAd(std::int64_t id);
    /// Owns it after a watched advertisement, whether or not the skin is one for an advertisement; false,
    /// changing nothing, when it is owned or locked.
    bool TryOwnForWatchedAd(std::int64_t id);

    // The announcement, made once for each skin, that the player can now afford it.
    bool IsShownAvailable(std::int64_t id) const { return !Has<SkinNotShownAvailable>(id); }
    bool CouldBeShownAvailable(std::int64_t id) const;
    /// Empty when there is nothing to announce.
    Ref<BaseHCSkinViewConfig> GetFirstToShowAvailable() const;
    bool AnyNotShownAvailable() const { return static_cast<bool>(GetFirstToShowAvailable()); }
    virtual void ShowAvailable(std::int64_t id);
    bool TryShowAvailable(std::int64_t id);

    static void Describe(TypeBuilder<BaseHCSkinController>& type);

protected:
    virtual Entity CreateSkin(Ref<BaseHCSkinViewConfig> config);
    /// Applies the lock and the for-ad flag of the skin's configuration.
    virtual void UpdateSkin(Entity skin);
    virtual void UpdateSkins();
    /// Creates the skins that are new and removes those that are gone.
    virtual void ValidateSkins();
    virtual void TrackEvent(const std::string& name);

private:
    void InitInfos();
    const SkinInfo& Info(std::int64_t id) const;
    template <class T>
    bool Has(std::int64_t id) const {
        return ECSUtils::HasComponent<T>(GetSkinEntity(id));
    }
};

/// The set whose own entity carries the flag `TController` and whose skins carry `TSkin`.
template <class TController, class TSkin>
class BaseHCSkinControllerOf : public BaseHCSkinController {
public:
    void InitDefault() override {
        ECSUtils::CreateEntity(TController{});
        BaseHCSkinController::InitDefault();
    }
    Entity entity() const override { return ECSUtils::GetSingleEntity<TController>(true); }
    std::vector<Entity> GetSkinEntities() const override {
        return ECSUtils::GetAllEntitiesWith<SkinId, TSkin>();
    }

    static void Describe(TypeBuilder<BaseHCSkinControllerOf>& type) {
        type.template Base<BaseHCSkinController>().Abstract();
    }

protected:
    Entity CreateSkin(Ref<BaseHCSkinViewConfig> config) override {
        const Entity skin = BaseHCSkinController::CreateSkin(config);
        ECSUtils::AddComponent(skin, TSkin{});
        return skin;
    }
};

} // namespace BaseHC
