/*
 * Keeps the player's skins as entities whose components mark them as owned, locked or offered for
 * an ad, and matches them with the configs of the set. At the start it checks the configs, creates
 * or reconciles the entities, maps each id to its entity and config, and activates a skin. Buying
 * a skin and watching an ad for it both end in `OwnSkin`, which also activates it. Events announce
 * changes of the active and the selected skin.
 */
#include "game/skins/BaseHCSkinController.h"

#include "game/flow/analytics/BaseHCAnalyticsManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace BaseHC {
namespace {

std::int64_t IdOf(Entity skin) {
    return ECSUtils::GetComponentData<SkinId>(skin).id;
}

Ref<BaseHCSkinViewConfig> WithId(const SkinConfigs& configs, std::int64_t id) {
    const auto found = std::ranges::find(configs, id, [](auto config) { return config->id; });
    return found != configs.end() ? *found : nullptr;
}

Ref<BaseHCSkinViewConfig> FirstStartClaimed(const SkinConfigs& configs) {
    const auto found = std::ranges::find_if(configs, [](auto config) { return config->startClaimed; });
    return found != configs.end() ? *found : nullptr;
}

// Each config is compared with those before it, so ids 1, 2, 1 fail at the third. An empty set
// passes, so later code must not count on a start skin without testing for that.
void CheckConfigs(const SkinConfigs& configs) {
    SkinConfigs seen;
    for (const auto config : configs) {
        if (const auto other = WithId(seen, config->id))
            throw ContentError(fmt::format(R"(the skins "{}" and "{}" share the id {})", other->name(),
                                           config->name(), config->id));
        seen.push_back(config);
    }
    if (!configs.empty() && !FirstStartClaimed(configs))
        throw ContentError(
            fmt::format(R"(no skin in the set of "{}" is startClaimed)", configs.front()->name()));
}

} // namespace

void BaseHCSkinController::InitDefault() {
    ResetValues();
    Controller::InitDefault();
    // Added before any activation, since `ActiveSkinId()` reads the stored id back from this
    // entity.
    ECSUtils::AddComponent(entity(), BaseHC::ActiveSkinId{});
    const SkinConfigs configs = viewConfigs();
    for (const auto config : configs)
        CreateSkin(config);
    if (const auto first = FirstStartClaimed(configs))
        ActivateSkin(first->id);
}

void BaseHCSkinController::OnInited() {
    Controller::OnInited();
    const SkinConfigs configs = viewConfigs();
    // Throws before any entity is created or removed, so bad content leaves the saved skins as
    // they were.
    CheckConfigs(configs);
    if (!entity())
        InitDefault();
    else
        ValidateSkins();
    // The map must be built after the creation and removal above, as the next check asks it which
    // skins exist.
    InitInfos();
    // A saved active skin that has left the set gives way to the first start-claimed one, which
    // `CheckConfigs` guarantees for a set that is not empty. Activating even an unchanged skin
    // sets the selection and raises the events.
    const bool activeIsGone = !configs.empty() && !skinEntities.contains(ActiveSkinId());
    ActivateSkin(activeIsGone ? FirstStartClaimed(configs)->id : ActiveSkinId());
    UpdateSkins();
}

void BaseHCSkinController::ResetValues() {
    skinEntities.clear();
    selectedSkinId = 0;
}

void BaseHCSkinController::Subscribe(Owner owner, std::function<void(std::int64_t)> action) {
    SkinActivated.Subscribe(owner, std::move(action));
}

std::int64_t BaseHCSkinController::ActiveSkinId() const {
    return ECSUtils::GetComponentData<BaseHC::ActiveSkinId>(entity()).activeSkinId;
}

// `selectedSkin` stands for whichever skin is selected now. A balance equal to the price is
// enough.
bool BaseHCSkinController::IsEnoughMoneyToBuy(std::int64_t id) const {
    return MoneyController()->Amount() >= GetSkinPrice(id == selectedSkin ? selectedSkinId : id);
}

bool BaseHCSkinController::HasSkinsToBuy() const {
    return std::ranges::any_of(GetSkinEntitiesWith<SkinLocked>(), [this](Entity skin) {
        return !IsOwned(skin) && IsEnoughMoneyToBuy(IdOf(skin));
    });
}

void BaseHCSkinController::SelectSkin(std::int64_t id) {
    selectedSkinId = id;
    SkinSelected.Raise(id);
}

void BaseHCSkinController::ActivateSkin(std::int64_t id) {
    // Stored before the event, so that a listener asking for the active skin gets the new one.
    // `SkinSelected` follows `SkinActivated`.
    ECSUtils::SetComponentData(entity(), BaseHC::ActiveSkinId{id});
    SkinActivated.Raise(id);
    SelectSkin(id);
}

void BaseHCSkinController::UnlockSkin(Entity skin) {
    ECSUtils::TryRemoveComponent<SkinLocked>(skin);
    ECSUtils::TryRemoveComponent<SkinProgressiveLock>(skin);
}

void BaseHCSkinController::UnlockAllSkins() {
    for (const Entity skin : GetSkinEntitiesWith<SkinLocked>())
        ECSUtils::RemoveComponent<SkinLocked>(skin);
}

// Neither checks nor charges; `TryBuySkin` and `TryOwnForWatchedAd` test `CanBeOwned` first.
void BaseHCSkinController::OwnSkin(std::int64_t id) {
    ECSUtils::AddComponent(GetSkinEntity(id), SkinOwned{});
    ECSUtils::TryRemoveComponent<SkinForAd>(GetSkinEntity(id));
    ActivateSkin(id);
}

bool BaseHCSkinController::TryBuySkin(std::int64_t id) {
    // Resolved first, since `OwnSkin` would otherwise store the placeholder as the active id.
    if (id == selectedSkin)
        id = selectedSkinId;
    if (!CanBeOwned(id) || !IsEnoughMoneyToBuy(id))
        return false;
    MoneyController()->PayMoney(GetSkinPrice(id), {});
    TrackEvent("BoughtSkin");
    OwnSkin(id);
    return true;
}

bool BaseHCSkinController::TryGetSkinForAd(std::int64_t id) {
    return IsForAd(id) && TryOwnForWatchedAd(id);
}

bool BaseHCSkinController::TryOwnForWatchedAd(std::int64_t id) {
    if (!CanBeOwned(id))
        return false;
    TrackEvent("OwnForAd");
    OwnSkin(id);
    return true;
}

bool BaseHCSkinController::CouldBeShownAvailable(std::int64_t id) const {
    return !IsOwned(id) && !IsShownAvailable(id) && IsEnoughMoneyToBuy(id);
}

// Follows the order of the entities and changes nothing; the mark stays until `ShowAvailable`
// removes it.
Ref<BaseHCSkinViewConfig> BaseHCSkinController::GetFirstToShowAvailable() const {
    for (const Entity skin : GetSkinEntities())
        if (CouldBeShownAvailable(IdOf(skin)))
            return GetSkinConfig(IdOf(skin));
    return {};
}

void BaseHCSkinController::ShowAvailable(std::int64_t id) {
    ECSUtils::TryRemoveComponent<SkinNotShownAvailable>(GetSkinEntity(id));
}

bool BaseHCSkinController::TryShowAvailable(std::int64_t id) {
    if (!CouldBeShownAvailable(id))
        return false;
    ShowAvailable(id);
    return true;
}

Entity BaseHCSkinController::CreateSkin(Ref<BaseHCSkinViewConfig> config) {
    const Entity skin = ECSUtils::CreateEntity(SkinId{config->id});
    if (config->startClaimed)
        ECSUtils::AddComponent(skin, SkinOwned{});
    if (config->StartLocked())
        ECSUtils::AddComponent(skin, SkinLocked{});
    if (config->isForAd)
        ECSUtils::AddComponent(skin, SkinForAd{});
    return skin;
}

// Brings saved marks into line with a config that may have changed. An unowned skin gets back an
// ad or lock mark that its config asks for, while an owned one can lose marks here but not gain
// them.
void BaseHCSkinController::UpdateSkin(Entity skin) {
    const auto config = GetSkinConfig(IdOf(skin));
    if (!config->isForAd)
        ECSUtils::TryRemoveComponent<SkinForAd>(skin);
    else if (!IsOwned(skin))
        ECSUtils::AddComponent(skin, SkinForAd{});

    // The qualified call runs this class's `UnlockSkin` even if a subclass overrides it.
    if (!config->StartLocked())
        BaseHCSkinController::UnlockSkin(skin);
    else if (!IsOwned(skin))
        ECSUtils::AddComponent(skin, SkinLocked{});
}

void BaseHCSkinController::UpdateSkins() {
    for (const Entity skin : GetSkinEntities())
        UpdateSkin(skin);
}

void BaseHCSkinController::ValidateSkins() {
    const SkinConfigs configs = viewConfigs();
    // A snapshot from before the creation below, so the removal loop sees the saved skins alone.
    // With 1 and 2 saved and configs 2 and 3, skin 3 is created and skin 1 is removed.
    const std::vector<Entity> saved = GetSkinEntities();
    for (const auto config : configs)
        if (std::ranges::find(saved, config->id, IdOf) == saved.end())
            CreateSkin(config);
    for (const Entity skin : saved)
        if (!WithId(configs, IdOf(skin)))
            ECSUtils::RemoveEntity(skin);
}

void BaseHCSkinController::TrackEvent(const std::string& name) {
    IHCAnalyticsManager::Instance->TrackCustomEvent(NameInAnalytics() + name);
}

void BaseHCSkinController::InitInfos() {
    const SkinConfigs configs = viewConfigs();
    skinEntities.clear();
    for (const Entity skin : GetSkinEntities())
        skinEntities.try_emplace(IdOf(skin), SkinInfo{skin, WithId(configs, IdOf(skin))});
}

// The reference points into `skinEntities`, so it must not be kept across `InitInfos` or
// `ResetValues`, which clear the map.
const SkinInfo& BaseHCSkinController::Info(std::int64_t id) const {
    const auto found = skinEntities.find(id);
    if (found == skinEntities.end())
        throw KeyNotFoundError(fmt::format("no skin of the set has the id {}", id));
    return found->second;
}

void BaseHCSkinController::Describe(TypeBuilder<BaseHCSkinController>& type) {
    type.Base<Controller>().Implements<ISkinController>();
}

} // namespace BaseHC
