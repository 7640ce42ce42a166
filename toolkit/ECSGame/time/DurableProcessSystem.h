#pragma once

#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/time/DurableProcessUtils.h"
#include "toolkit/ECSGame/time/GameTimeController.h"

namespace OrvantaTools::ECSGame {

/// Advances every `TDurableProcess` that is neither paused nor finished: on each tick, and by the time the
/// player was away when it ticks offline.
template <IDurableProcess TDurableProcess>
class AbstractDurableProcessSystem : public Controller, public IOfflineTimeReceiver {
public:
    void ApplyOfflineTime(float seconds, OfflineType type) override {
        if (type != OfflineType::FirstLaunch)
            Update(seconds, true);
    }

    using Controller::Update;

    static void Describe(TypeBuilder<AbstractDurableProcessSystem>& type) {
        type.template Base<Controller>().template Implements<IOfflineTimeReceiver>();
    }

protected:
    AbstractDurableProcessSystem() = default;

    void OnUpdate() override { Update(deltaTime(), false); }
    /// Called once for a process, by the update that finishes it. It may change the world.
    virtual void OnFinished(Entity /*e*/, TDurableProcess /*p*/) {}

private:
    void Update(float deltaTime, bool offline) {
        for (const Entity e : ECSUtils::Query<TDurableProcess>()) {
            TDurableProcess p;
            if (!ECSUtils::TryGet(e, p) || p.paused || (offline && !p.ticksOffline) || p.finished())
                continue;
            DurableProcessUtils::Tick(p, deltaTime);
            ECSUtils::Set(e, p);
            if (p.finished())
                OnFinished(e, p);
        }
    }
};

class DurableProcessSystem : public AbstractDurableProcessSystem<DurableProcess> {};

} // namespace OrvantaTools::ECSGame
