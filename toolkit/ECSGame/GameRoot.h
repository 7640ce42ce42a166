#pragma once

#include "engine/core/Event.h"
#include "engine/entities/EntityManager.h"
#include "toolkit/foundation/UpperLayers.h"
#include "toolkit/foundation/scene/OVTGameRoot.h"

#include <functional>
#include <map>
#include <vector>

namespace OrvantaTools::ECSGame {

class Controller;
class ViewControllerBase;

enum class GameRunningType {
    Auto,   ///< The root steps the game every frame.
    Manual, ///< No step runs by itself, and view controllers are neither created nor ticked.
};
void Describe(TypeBuilder<GameRunningType>& type);

/// Owns the content of the entity world for the run. At its creation it makes one of every controller and
/// view controller class of the application's module and loads the saved world or builds the default one;
/// from then on it ticks them and saves. A game derives from `GameRootOf`.
///
/// Controllers run in module order, as far as their `UpdateAfter` and `UpdateBefore` attributes allow.
class GameRoot : public OVTGameRoot, public ITimeScaleOwner {
public:
    /// Raised at the end of every initialisation of the world.
    Event<> onWorldInited;
    /// In develop builds: whether the save is read, and whether it is written.
    bool loadOnAwakeInDebug = true;
    bool saveOnPauseOrExitInDebug = true;
    GameRunningType runningType = GameRunningType::Auto;

    static Ref<GameRoot> instance() { return instance_; }

    /// In tick order.
    const std::vector<Ref<Controller>>& controllers() const { return controllers_; }
    const std::vector<Ref<ViewControllerBase>>& views() const { return views_; }

    /// The last controller that is of that class or derives from it, if any.
    Ref<Controller> Get(const TypeDescriptor& type) const;
    template <class T>
    Ref<T> Get() const {
        return Get(TypeOf<T>()).template As<T>();
    }

    /// Throws `KeyNotFoundError` when there is none.
    Ref<ViewControllerBase> GetViewController(const TypeDescriptor& type) const;
    template <class T>
    Ref<T> GetViewController() const {
        return GetViewController(TypeOf<T>()).template As<T>();
    }

    /// Calls `method` on every controller that implements its interface, in tick order.
    template <class I, class... Args>
    void TellControllers(void (I::*method)(Args...), std::type_identity_t<Args>... args) const {
        Tell(controllers_, method, args...);
    }
    /// The same, and then on the view controllers.
    template <class I, class... Args>
    void TellControllersAndViews(void (I::*method)(Args...), std::type_identity_t<Args>... args) const {
        Tell(controllers_, method, args...);
        Tell(views_, method, args...);
    }

    /// Whether the world was built from defaults rather than loaded.
    bool firstLaunch() const { return firstLaunch_; }
    bool ViewEnabled() const { return runningType == GameRunningType::Auto; }
    bool loadOnAwake() const;
    bool saveOnPauseOrExit() const;
    bool autosaveEnabled() const { return saveOnPauseOrExit(); }
    bool SaveExists() const;

    /// Seconds of game time since the world was initialised.
    float time() const { return time_; }
    /// The length of the last step that was applied.
    float deltaTime() const { return deltaTime_; }
    /// While the root is paused it applies no step.
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    /// A factor of the engine's time scale.
    virtual float timeSpeed() const { return timeSpeed_; }
    virtual void setTimeSpeed(float speed);
    void UpdateEngineTimeSpeed() override;
    void InitTime();

    /// Builds the default world again, with the same controller objects.
    virtual void ResetWorld();
    /// Whether the saved world was loaded.
    bool Load();
    /// Writes the world file. A world whose initialisation failed is never written over it.
    virtual void Save();

    /// One game step.
    void UpdateManual(float deltaTime);
    /// Fast-forwards in steps of `dt` without the view controllers. Throws `ArgumentError` when such steps
    /// would never use up the duration.
    void RunGame(float duration, float dt);

    static void Describe(TypeBuilder<GameRoot>& type);

protected:
    GameRoot() = default;

    static EntityManager& manager();
    /// The world to look at, without the means to change it.
    static const EntityManager& debug() { return manager(); }

    void OnCreated() override;
    /// The class whose public fields and properties receive the controller of exactly their type.
    virtual const TypeDescriptor& GetTSelf() const = 0;
    void OnStarted() override {}
    /// Initialises the world from the save. Without one, or with one that cannot be read or on which
    /// `OnWorldInited` fails, it starts over with the defaults.
    void LoadOrInitDefault();
    virtual void OnBeforeWorldInited();
    virtual void InitWorld(const std::function<void()>& setWorldData);
    virtual void InitDefault();
    virtual void OnWorldInited();
    void OnFrame() override;
    void OnFixedStep() override;
    void OnAppQuit() override;
    void OnAppPause(bool paused) override;
    virtual void OnNewVersion(int /*versionFrom*/, int /*versionTo*/) {}
    /// Seconds of game time between two autosaves; negative for none.
    virtual float autosaveInterval() const { return 60; }

private:
    /// Walks by index, since a receiver may reset the world and with it the list.
    template <class Member, class I, class... Args>
    static void Tell(const std::vector<Ref<Member>>& members, void (I::*method)(Args...), Args... args) {
        for (std::size_t i = 0; i < members.size(); ++i)
            if (const Ref<I> receiver = members[i].template As<I>())
                ((*receiver).*method)(args...);
    }

    void CreateControllers();
    void InjectControllers();
    void CreateViewControllers();
    void UpdateAutosave();

    static inline Ref<GameRoot> instance_;

    std::vector<int> framesToUpdate; ///< For each controller, the steps left before its next tick.
    std::vector<Ref<Controller>> controllers_;
    std::map<const TypeDescriptor*, Ref<Controller>> controllersByType;
    std::vector<Ref<ViewControllerBase>> views_;
    std::map<const TypeDescriptor*, Ref<ViewControllerBase>> viewsByType;
    Subscription sceneLoaded_;
    bool firstLaunch_ = false;
    bool worldIsWhole_ = false;
    float remainingToAutoSave = 0;
    float time_ = 0;
    float deltaTime_ = 0;
    float timeSpeed_ = 1;
    bool paused_ = false;
};

/// Base of a game's root class, `TSelf`.
template <class TSelf>
class GameRootOf : public GameRoot {
public:
    static Ref<TSelf> instance() { return typedInstance_; }

    static void Describe(TypeBuilder<GameRootOf>& type) { type.template Base<GameRoot>(); }

protected:
    GameRootOf() = default;

    void OnCreated() override {
        typedInstance_ = static_cast<TSelf*>(this);
        GameRoot::OnCreated();
    }
    const TypeDescriptor& GetTSelf() const override { return TypeOf<TSelf>(); }

private:
    static inline Ref<TSelf> typedInstance_;
};

} // namespace OrvantaTools::ECSGame
