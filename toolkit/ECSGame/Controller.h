#pragma once

#include "engine/entities/EntitySystem.h"
#include "toolkit/ECSGame/GameRoot.h"

namespace OrvantaTools::ECSGame {

/// A piece of the game's logic. The world root makes one of each class, and only the root ticks it. The
/// object outlives a reset of the world, so `InitDefault` and `OnInited` may run more than once.
class Controller : public EntitySystem {
public:
    /// The root clock at the last tick; -1 before the first.
    float time() const { return time_; }
    /// The game time between the last two ticks; 0 on the first.
    float deltaTime() const { return deltaTime_; }

    /// Builds the controller's entities when there is no save.
    virtual void InitDefault() {}
    /// The world is ready. An error raised here on a loaded world makes the save count as unreadable, so this
    /// is the place to touch the data that the controller cannot do without.
    virtual void OnInited() {}
    /// Root steps between two ticks.
    virtual int updateEvery() const { return 1; }
    virtual void OnFixedUpdate(float /*fixedDeltaTime*/) {}

    /// One tick. For the root.
    void Update();

    /// The controller that is a `T`, if any.
    template <class T>
    static Ref<T> Get() {
        return root()->Get<T>();
    }
    /// The player's balance.
    double money() const;

    static void Describe(TypeBuilder<Controller>&) {}

protected:
    Controller() = default;

    static Ref<GameRoot> root() { return GameRoot::instance(); }
    static EntityManager& manager();

    void OnCreated() override;
    void OnUpdate() override {}

private:
    float deltaTime_ = 0;
    float time_ = -1;
};

/// For controllers that want to know of the first scene load after the root's creation.
class IOnSceneLoaded {
public:
    virtual ~IOnSceneLoaded() = default;
    virtual void OnSceneLoaded() = 0;
};

} // namespace OrvantaTools::ECSGame
