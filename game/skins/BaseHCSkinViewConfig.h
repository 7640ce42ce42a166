#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"
#include "game/skins/IdHandler.h"

namespace BaseHC {

class BaseHCSkinController;

/// What the gift progression needs to know of a reward.
class IHCGiftableConfig {
public:
    virtual ~IHCGiftableConfig() = default;

    virtual std::int64_t Id() const = 0;
    virtual Ref<Sprite> Ico() const = 0;
};

/// An item that the player can collect, read from content/skins/NAME.json. Saves know it by its id. A file
/// that gives none gets the hash of its name, so such a file must keep its name.
class BaseHCItemViewConfig : public Asset, public IdContainer {
public:
    std::int64_t id = noId;
    Ref<Sprite> ico;

    std::int64_t Id() const override { return id; }
    void setId(std::int64_t value) override { id = value; }
    /// Makes the id the hash of the name.
    void UpdateID();

    static void Describe(TypeBuilder<BaseHCItemViewConfig>& type);

private:
    void FillMissingId();
};

/// A skin and the way to get it.
class BaseHCSkinViewConfig : public BaseHCItemViewConfig, public IHCGiftableConfig {
public:
    bool startClaimed = false; ///< Owned from the start.
    int price = 100;
    bool isForAd = false;  ///< Costs a rewarded advertisement instead of the price.
    bool isUnique = false; ///< Wears a badge in the shop.

    std::int64_t Id() const override { return id; }
    Ref<Sprite> Ico() const override { return ico; }
    virtual bool StartLocked() const { return true; }
    /// The controller of the skin's set.
    virtual Ref<BaseHCSkinController> Controller() const { return {}; }

    static void Describe(TypeBuilder<BaseHCSkinViewConfig>& type);
};

using SkinConfigs = std::vector<Ref<BaseHCSkinViewConfig>>;

} // namespace BaseHC
