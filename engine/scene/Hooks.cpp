/*
 * Decides when components get their hooks, and in which order. `Sync` compares what a component
 * has been told with its present state and calls what is missing; an activated component then
 * waits in the unstarted lists until `RunStarts` moves it to the phase lists that `RunPhase`
 * walks. The lists hold `Ref`s, are split by rank, and may contain stale entries, which are
 * skipped or swept when a list is run. Hooks can change this state while it is in use, so flags
 * are set before the calls they guard.
 */
#include "engine/scene/Hooks.h"

#include "engine/core/Guard.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"

#include <array>
#include <bit>
#include <unordered_map>

namespace Engine {
namespace {

enum Rank { First, Middle, Last, RankCount };
using RankedList = std::array<std::vector<Ref<Component>>, RankCount>;

struct Lists {
    std::unordered_map<const TypeDescriptor*, Rank> ranks;
    RankedList unstarted;
    std::array<RankedList, 3> phases;
};
PerRun<Lists> lists;

Rank RankOf(const Component& component) {
    const TypeDescriptor& type = component.type();
    // The attributes are searched once per type; later calls take the stored rank.
    const auto [entry, isNew] = lists->ranks.try_emplace(&type);
    if (isNew)
        entry->second = type.FindAttribute<RunsFirst>()  ? First
                        : type.FindAttribute<RunsLast>() ? Last
                                                         : Middle;
    return entry->second;
}

template <class Components, class F>
void InRankOrder(const Components& components, F visit) {
    // All components are sorted into lists before the first visit. A visit may destroy others, so
    // each `Ref` is tested again just before its turn.
    RankedList ranked;
    for (const Ref<Component> component : components)
        ranked[RankOf(*component)].push_back(component);
    for (const auto& list : ranked)
        for (const Ref<Component> component : list)
            if (component)
                visit(*component);
}

} // namespace

void Hooks::Sync(Component& component) {
    const auto awake = [&] {
        return component.alive() && !component.disposed_ && component.gameObject_->activeInHierarchy();
    };
    // `created_` is set before the hook, so a nested `Sync` of the same component cannot call
    // `OnCreated` twice.
    if (awake() && !std::exchange(component.created_, true))
        Guarded("OnCreated", &component, [&] { component.OnCreated(); });

    // Asked anew, because `OnCreated` may have deactivated or destroyed the component.
    const bool activated = awake() && component.enabled_;
    if (std::exchange(component.activated_, activated) == activated)
        return;
    if (!activated) {
        Guarded("OnDeactivated", &component, [&] { component.OnDeactivated(); });
        return;
    }
    // A deactivated component is not taken out of any list here; `RunStarts` and `RunPhase` drop
    // it. If it is reactivated before its start, it can stand in the unstarted lists twice, and
    // `started_` then stops the second entry.
    if (component.started_)
        Enlist(component);
    else
        lists->unstarted[RankOf(component)].push_back(&component);
    Guarded("OnActivated", &component, [&] { component.OnActivated(); });
}

void Hooks::Sync(std::span<Component* const> components) {
    InRankOrder(components, [](Component& component) { Sync(component); });
}

void Hooks::Dispose(Component& component) {
    if (std::exchange(component.disposed_, true))
        return;
    // With `disposed_` set the component no longer counts as awake, so this calls `OnDeactivated`
    // if it was active, ahead of `OnDisposed`.
    Sync(component);
    if (component.created_)
        Guarded("OnDisposed", &component, [&] { component.OnDisposed(); });
}

void Hooks::Enlist(Component& component) {
    const Rank rank = RankOf(component);
    for (unsigned index = 0; index < lists->phases.size(); ++index) {
        const unsigned phase = 1u << index;
        // Skips phases that the component sits out or is already listed for. With idle bits 1 and
        // listed bits 2, only index 2 (bit 4) gets an entry.
        if ((component.idlePhases_ | component.listedPhases_) & phase)
            continue;
        component.listedPhases_ |= phase;
        lists->phases[index][rank].push_back(&component);
    }
}

void Hooks::RunStarts() {
    RankedList& unstarted = lists->unstarted;
    while (!std::ranges::all_of(unstarted, &std::vector<Ref<Component>>::empty)) {
        // The lists are taken out whole, since `OnStarted` may activate components and so append
        // to them. Those wait for the next pass, even if they rank first.
        for (const auto& list : std::exchange(unstarted, {})) {
            for (const Ref<Component> component : list) {
                // The test for activity comes before `started_` is set: an inactive component
                // stays unstarted and is queued again by its next activation.
                if (!component || !component->activated_ || std::exchange(component->started_, true))
                    continue;
                Enlist(*component);
                Guarded("OnStarted", component, [&] { component->OnStarted(); });
            }
        }
    }
}

void Hooks::RunPhase(Component::Phase phase, const char* name, void (Component::*hook)()) {
    for (auto& list : lists->phases[std::countr_zero(unsigned{phase})]) {
        // The count is fixed and the access is by index, because a hook may append to this very
        // list and move its storage. What it appends here runs from the next time on.
        for (std::size_t i = 0, count = list.size(); i < count; ++i)
            if (Component* component = list[i].get(); component && component->activated_)
                Guarded(name, component, [&] { (component->*hook)(); });
        std::erase_if(list, [phase](const Ref<Component>& component) {
            if (component && component->activated_ && !(component->idlePhases_ & phase))
                return false;
            // Clearing the bit lets `Enlist` add the component again later.
            if (component)
                component->listedPhases_ &= ~phase;
            return true;
        });
    }
}

void Hooks::RunFixedStep() {
    RunPhase(Component::FixedStep, "OnFixedStep", &Component::OnFixedStep);
}

void Hooks::RunFrame() {
    RunPhase(Component::Frame, "OnFrame", &Component::OnFrame);
}

void Hooks::RunLateFrame() {
    RunPhase(Component::LateFrame, "OnLateFrame", &Component::OnLateFrame);
}

void Hooks::RunAppPause(bool paused) {
    InRankOrder(Scenes::FindAll<Component>(), [paused](Component& component) {
        Guarded("OnAppPause", &component, [&] { component.OnAppPause(paused); });
    });
}

void Hooks::RunAppQuit() {
    InRankOrder(Scenes::FindAll<Component>(), [](Component& component) {
        Guarded("OnAppQuit", &component, [&] { component.OnAppQuit(); });
    });
}

} // namespace Engine
