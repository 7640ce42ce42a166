/*
 * Drives the game from start to shutdown: it builds the world, ticks controllers and view
 * controllers, and saves. Each start or reset passes through InitWorld, which clears the world,
 * creates and injects the controllers, creates the views, fills in loaded or default data and then
 * tells everyone that the world is ready. Frames enter through OnFrame or, in manual mode, through
 * direct calls of UpdateManual or RunGame. The flag worldIsWhole_ links the two halves, since Save
 * refuses to write while a world is still being built.
 */
#include "toolkit/ECSGame/GameRoot.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/entities/EntityWorld.h"
#include "engine/scene/Scenes.h"
#include "toolkit/ECSGame/Controller.h"
#include "toolkit/ECSGame/DataMigration/Serialization.h"
#include "toolkit/ECSGame/ViewController.h"
#include "toolkit/ECSGame/time/GameTime.h"
#include "toolkit/foundation/reflection/ReflectionUtils.h"
#include "toolkit/foundation/sequences/Dictionaries.h"
#include "toolkit/foundation/sequences/Ordering.h"
#include "toolkit/foundation/settings/BuildMode.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace OrvantaTools::ECSGame {

namespace {

template <class Base>
ReflectionUtils::TypeList ConcreteClasses() {
    ReflectionUtils::TypeList classes = ReflectionUtils::GetAllDerivedTypes<Base>();
    std::erase_if(classes, [](auto* type) { return !ReflectionUtils::CanCreateInstance(*type); });
    return classes;
}

/// Whether `type` carries an order attribute that names `other` or one of its bases.
template <class Order>
bool Declares(const TypeDescriptor* type, const TypeDescriptor* other) {
    return std::ranges::any_of(ReflectionUtils::GetAllAttributeInstances<Order>(*type),
                               [&](const Order* order) { return other->Is(*order->systemType); });
}

// Negative means that t1 ticks first. Zero means only that neither names the other, not that they
// are equal: A and C can both compare as 0 with B and still be ordered between themselves. That is
// why the caller uses a sort for partial orders.
int CompareControllers(const TypeDescriptor* t1, const TypeDescriptor* t2) {
    if (Declares<UpdateBefore>(t1, t2))
        return -1;
    if (Declares<UpdateBefore>(t2, t1) || Declares<UpdateAfter>(t1, t2))
        return 1;
    return Declares<UpdateAfter>(t2, t1) ? -1 : 0;
}

/// Enters `member` under its own class and every base class below `Base`.
template <class Base>
void Register(std::map<const TypeDescriptor*, Ref<Base>>& byType, Ref<Base> member) {
    // Members that share an intermediate base overwrite each other there, so a lookup by that base
    // gives the one registered last.
    for (const TypeDescriptor* type = &member->type(); type != &TypeOf<Base>(); type = type->baseType)
        byType[type] = member;
}

} // namespace

void Describe(TypeBuilder<GameRunningType>& type) {
    type.Value("Auto", GameRunningType::Auto).Value("Manual", GameRunningType::Manual);
}

void GameRoot::Describe(TypeBuilder<GameRoot>& type) {
    type.Base<OVTGameRoot>()
        .Field("loadOnAwakeInDebug", &GameRoot::loadOnAwakeInDebug)
        .Field("saveOnPauseOrExitInDebug", &GameRoot::saveOnPauseOrExitInDebug)
        .Field("runningType", &GameRoot::runningType)
        .Property("firstLaunch", &GameRoot::firstLaunch)
        .Property("time", &GameRoot::time)
        .Property("deltaTime", &GameRoot::deltaTime)
        .Property("timeSpeed", &GameRoot::timeSpeed, &GameRoot::setTimeSpeed)
        .Property("paused", &GameRoot::paused, &GameRoot::setPaused);
}

// A missing controller yields the default reference, whereas GetViewController throws.
Ref<Controller> GameRoot::Get(const TypeDescriptor& type) const {
    return Utils::GetValueWithDefault(controllersByType, &type);
}

Ref<ViewControllerBase> GameRoot::GetViewController(const TypeDescriptor& type) const {
    const auto found = viewsByType.find(&type);
    if (found == viewsByType.end())
        throw KeyNotFoundError(fmt::format("there is no view controller of the class {}", type.name));
    return found->second;
}

// The debug flag matters only in develop builds. Other builds load regardless of it.
bool GameRoot::loadOnAwake() const {
    return loadOnAwakeInDebug || !BuildMode::develop();
}

bool GameRoot::saveOnPauseOrExit() const {
    return saveOnPauseOrExitInDebug || !BuildMode::develop();
}

bool GameRoot::SaveExists() const {
    return Serialization::saveExists();
}

void GameRoot::setTimeSpeed(float speed) {
    timeSpeed_ = speed;
    UpdateEngineTimeSpeed();
}

void GameRoot::UpdateEngineTimeSpeed() {
    GameTime::UpdateEngineTimeSpeed();
}

void GameRoot::InitTime() {
    time_ = 0;
    deltaTime_ = 0;
}

EntityManager& GameRoot::manager() {
    return EntityWorld::current().manager();
}

void GameRoot::OnCreated() {
    OVTGameRoot::OnCreated();
    instance_ = this;
    // The subscription ends itself on the first event, so controllers hear of one scene load only.
    // It is made before the world is built.
    sceneLoaded_ = Scenes::Loaded().Subscribe(this, [this](const std::string&) {
        Scenes::Loaded().Unsubscribe(sceneLoaded_);
        TellControllers(&IOnSceneLoaded::OnSceneLoaded);
    });
    LoadOrInitDefault();
}

void GameRoot::LoadOrInitDefault() {
    bool loaded = false;
    try {
        InitWorld([&] {
            loaded = loadOnAwake() && Load();
            if (loaded)
                firstLaunch_ = false;
            else
                InitDefault();
        });
    } catch (const std::exception& error) {
        // With loaded still false, the failure came from the preparation, the loading or the
        // default data, and starting over with defaults is no remedy. With loaded true, it came
        // from the steps after loading, so the world is rebuilt from scratch without the save.
        if (!loaded)
            throw;
        // The file decoded, but the game cannot stand on it. It would stop every start.
        Serialization::RejectSave(error.what());
        InitWorld([this] { InitDefault(); });
    }
}

void GameRoot::ResetWorld() {
    InitWorld([this] { InitDefault(); });
}

// An exception leaves worldIsWhole_ false, which keeps a half-built world from being saved. The
// flag is also still false while OnInited handlers run, so a Save from one of them only logs an
// error.
void GameRoot::InitWorld(const std::function<void()>& setWorldData) {
    worldIsWhole_ = false;
    OnBeforeWorldInited();
    setWorldData();
    OnWorldInited();
    worldIsWhole_ = true;
}

// The order matters: injection searches the controllers just created, and the views come last so
// that controllers exist by then.
void GameRoot::OnBeforeWorldInited() {
    InitTime();
    Serialization::ClearWorld();
    CreateControllers();
    InjectControllers();
    CreateViewControllers();
}

void GameRoot::CreateControllers() {
    ReflectionUtils::TypeList classes = ConcreteClasses<Controller>();
    Utils::SortPartialOrder(classes, CompareControllers);

    controllers_.clear();
    controllersByType.clear();
    framesToUpdate.clear();
    for (const TypeDescriptor* type : classes) {
        const Ref<Controller> controller = EntityWorld::current().GetOrCreateSystem(*type).As<Controller>();
        controllers_.push_back(controller);
        Register(controllersByType, controller);
        // Runs parallel to controllers_ by index. A count of 1 makes each controller update on the
        // first tick.
        framesToUpdate.push_back(1);
    }
}

void GameRoot::InjectControllers() {
    for (const MemberDescriptor* member :
         ReflectionUtils::GetMembers(GetTSelf(), ReflectionUtils::MemberScope::Public)) {
        // Matches the member's exact class. A member declared with a base class of a controller
        // stays unset, although Get would find the controller by that base.
        const auto controller = std::ranges::find(controllers_, ReflectionUtils::GetFieldPropertyType(member),
                                                  [](Ref<Controller> each) { return &each->type(); });
        if (controller != controllers_.end())
            ReflectionUtils::SetValue(member, Value::Borrow(*this), Value::Of(*controller));
    }
}

void GameRoot::CreateViewControllers() {
    // Cleared even when views are off, so nothing from an earlier world remains.
    views_.clear();
    viewsByType.clear();
    if (!ViewEnabled())
        return;
    for (const TypeDescriptor* type : ConcreteClasses<ViewControllerBase>()) {
        views_.push_back(
            ReflectionUtils::CallStaticMethod(*type, "EnsureInstance").Get<ViewControllerBase*>());
        Register(viewsByType, views_.back());
    }
}

void GameRoot::InitDefault() {
    firstLaunch_ = true;
    // Removes whatever has entered the world since OnBeforeWorldInited, such as remains of a load
    // that gave up. Controllers then set their defaults before the views do.
    Serialization::ClearWorld();
    Tell(controllers_, &Controller::InitDefault);
    if (ViewEnabled())
        Tell(views_, &ViewControllerBase::InitDefault);
}

void GameRoot::OnWorldInited() {
    Tell(controllers_, &Controller::OnInited);
    if (ViewEnabled())
        Tell(views_, &ViewControllerBase::OnInited);
    onWorldInited.Raise();
}

void GameRoot::OnFrame() {
    if (runningType == GameRunningType::Auto)
        UpdateManual(Time::deltaTime());
    UpdateAutosave();
}

void GameRoot::UpdateManual(float deltaTime) {
    if (paused_)
        return;
    time_ += deltaTime;
    deltaTime_ = deltaTime;
    for (std::size_t i = 0; i < controllers_.size(); ++i) {
        // Counts down the frames to skip. With updateEvery at 3, the counter goes 3 to 2, then 2
        // to 1, and the third frame updates again. Values of 1 or less update on every tick.
        if (framesToUpdate[i] > 1) {
            --framesToUpdate[i];
            continue;
        }
        framesToUpdate[i] = controllers_[i]->updateEvery();
        controllers_[i]->Update();
    }
    if (ViewEnabled())
        Tell(views_, &ViewControllerBase::OnUpdate);
}

void GameRoot::RunGame(float duration, float dt) {
    // Rejects steps that would leave the loop endless: zero, negative or NaN, and also steps too
    // small to change the float. Taking 1 from 100000000 gives 100000000 again. A duration of zero
    // or less passes and runs no step.
    if (duration > 0 && !(duration - dt < duration))
        throw ArgumentError(fmt::format("steps of {} s never add up to {} s", dt, duration));
    // Manual mode keeps OnFrame from adding ticks of its own during the run. The former mode is
    // restored on both the normal and the throwing path.
    const GameRunningType remembered = std::exchange(runningType, GameRunningType::Manual);
    try {
        // The last step is shortened to fit: a duration of 1 with dt 0.375 runs 0.375, 0.375 and
        // 0.25.
        for (; duration > 0; duration -= dt)
            UpdateManual(std::min(duration, dt));
    } catch (...) {
        runningType = remembered;
        throw;
    }
    runningType = remembered;
}

void GameRoot::OnFixedStep() {
    Tell(controllers_, &Controller::OnFixedUpdate, Time::fixedDeltaTime);
}

bool GameRoot::Load() {
    return Serialization::TryLoadWorld([this](int from, int to) { OnNewVersion(from, to); });
}

void GameRoot::Save() {
    if (worldIsWhole_)
        Serialization::SaveWorld();
    else
        Log::Error("The world is not saved, since it is not fully initialised");
}

void GameRoot::UpdateAutosave() {
    // A negative interval turns autosave off, while zero saves on every call.
    if (!autosaveEnabled() || autosaveInterval() < 0)
        return;
    remainingToAutoSave -= deltaTime_;
    if (remainingToAutoSave <= 0) {
        // Restarts from the full interval and drops the overshoot. With 0.5 s left, a 2 s frame
        // gives -1.5, and an interval of 30 starts again at 30.
        remainingToAutoSave = autosaveInterval();
        Save();
    }
}

void GameRoot::OnAppPause(bool paused) {
    // Saves on entering the pause, not on coming back from it.
    if (paused && saveOnPauseOrExit())
        Save();
}

void GameRoot::OnAppQuit() {
    if (saveOnPauseOrExit())
        Save();
}

} // namespace OrvantaTools::ECSGame
