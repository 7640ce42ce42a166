#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "game/Game.h"
#include "toolkit/ECSGame/ECSUtils.h"

#include <cstdint>

// What the world holds of a skin set. Saves know these by their names and those of their fields.
namespace BaseHC {

/// Base of a component that says something by being there. `TSelf` is the component.
template <class TSelf>
struct Flag {
    bool _ = false;

    friend void Describe(TypeBuilder<TSelf>& type) {
        type.template Implements<IComponentData>().Field("_", &Flag::_);
    }
};

/// On every skin: the id of its configuration.
struct SkinId {
    std::int64_t id = 0;

    static void Describe(TypeBuilder<SkinId>& type);
};

/// On the entity of the set.
struct ActiveSkinId {
    std::int64_t activeSkinId = 0;

    static void Describe(TypeBuilder<ActiveSkinId>& type);
};

/// The gift bar of a skin, which is full when `progress` reaches `target`.
struct SkinProgressiveLock {
    float target = 0;
    float progress = 0;

    static void Describe(TypeBuilder<SkinProgressiveLock>& type);
};

struct SkinOwned : Flag<SkinOwned> {};
/// The skin cannot be bought, obtained or selected yet.
struct SkinLocked : Flag<SkinLocked> {};
/// The skin costs an advertisement instead of coins. Owning it takes this off.
struct SkinForAd : Flag<SkinForAd> {};
/// The shop has yet to announce that the player can afford the skin.
struct SkinNotShownAvailable : Flag<SkinNotShownAvailable> {};
/// On the one skin whose gift bar is being filled.
struct WinProgressTarget : Flag<WinProgressTarget> {};

} // namespace BaseHC
