#pragma once

#include "game/Game.h"
#include "toolkit/ECSGame/Controller.h"

#include <span>

namespace BaseHC {

/// The world root as the base layer sees it.
class IHCRoot {
public:
    virtual ~IHCRoot() = default;

    /// The first controller that is a `T`, a class or an interface; empty when there is none.
    template <class T>
    Ref<T> GetController() const {
        for (const Ref<Controller>& controller : orderedControllers())
            if (const Ref<T> match = controller.As<T>())
                return match;
        return {};
    }

protected:
    virtual std::span<const Ref<Controller>> orderedControllers() const = 0;
};

} // namespace BaseHC
