#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace Engine {

/// Calls the components' hooks. Internal to the engine.
class Hooks {
public:
    /// Calls what the component is owed: `OnCreated`, `OnActivated` or `OnDeactivated`.
    static void Sync(Component& component);
    /// The same for several: those that ask to run first, the others, those that ask to run last.
    static void Sync(std::span<Component* const> components);
    static void Dispose(Component& component);

    /// Starts the components that wait for it, also those that this activates.
    static void RunStarts();
    static void RunFixedStep();
    static void RunFrame();
    static void RunLateFrame();
    static void RunAppPause(bool paused);
    static void RunAppQuit();

private:
    static void Enlist(Component& component);
    static void RunPhase(Component::Phase phase, const char* name, void (Component::*hook)());
};

} // namespace Engine
