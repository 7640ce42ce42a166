#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

#include <cstdint>

namespace Marlox {

/// Something that can wear a skin.
class ISkinSettable {
public:
    virtual ~ISkinSettable() = default;

    virtual void SetSkin(std::int64_t skinId) = 0;
};

/// Base of a component that keeps `skin` in the active skin of a controller, from its start on.
class CharacterSkinSetter : public Component {
public:
    Ref<Component> skin; ///< Left alone unless it is an `ISkinSettable`.

    static void Describe(TypeBuilder<CharacterSkinSetter>& type);

protected:
    CharacterSkinSetter() = default;

    /// Left alone unless it is an `ISkinController`.
    virtual Ref<Object> controller() const { return {}; }

    void OnStarted() override;
};

} // namespace Marlox
