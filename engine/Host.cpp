/*
 * Drives one run from start to end. The constructor clears what is kept per run and loads the
 * types; Start then loads a scene, and Run asks for frame after frame. Each frame first takes the
 * platform's events through Follow, which keeps the app's state and runs hooks when it changes,
 * and then makes a step if the app is in the foreground. The destructor takes the run down again.
 */
#include "engine/Host.h"

#include "engine/EngineTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/entities/EntityWorld.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {
namespace {
/// How often events are looked for while the app is in the background.
constexpr double backgroundPollSeconds = 0.1;
} // namespace

Host::Host(Platform& platform, CodeModule application, std::vector<std::filesystem::path> contentFolders)
    : platform_(platform), scope_(platform), lastFrameTime_(platform.clock().monotonicSeconds()) {
    PerRunBase::ResetAll();
    Random::Seed(platform.randomSeed());
    Registry::Load(EngineTypes());
    Registry::Load(std::move(application));
    Resources::SetFolders(std::move(contentFolders));
}

Host::~Host() {
    // The scene goes first, while the per-run state that its components may still reach is there;
    // the reset comes last.
    Hierarchy::DestroyScene(true);
    Flows::AbandonAll();
    Hierarchy::EndFrame();
    PerRunBase::ResetAll();
}

void Host::Start(const std::string& scene) {
    Scenes::LoadNow(scene);
    for (const TypeDescriptor* type : Registry::application().types)
        if (const StartupHook* hook = type->FindAttribute<StartupHook>())
            Guarded("a start-up hook", {}, hook->run);
    // Loading and the start-up hooks take time, which must not become part of the first frame's
    // length.
    lastFrameTime_ = platform_.clock().monotonicSeconds();
}

bool Host::RunFrame() {
    // After quitting no more events are taken, so none can bring the app back to another state.
    if (state_ != AppState::Quitting)
        Follow(Input::Pump());
    if (state_ == AppState::Foreground)
        Step();
    return state_ != AppState::Quitting;
}

void Host::Run() {
    Clock& clock = platform_.clock();
    for (double due = clock.monotonicSeconds(); RunFrame();) {
        // With a frame time of 0.02, a frame due at 1.00 and done at 1.005 is followed by a sleep
        // of 0.015. If it is done at 1.03, the next is due at 1.03 and there is no sleep.
        const double now = clock.monotonicSeconds();
        // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for.
        due = std::max(
            due + (state_ == AppState::Background ? backgroundPollSeconds : Screen::frameSeconds()), now);
        clock.Sleep(due - now);
    }
}

void Host::Quit() {
    Follow(AppState::Quitting);
}

void Host::Follow(AppState state) {
    // An unchanged state runs no hook, so quitting twice is told once.
    if (std::exchange(state_, state) == state)
        return;
    if (state == AppState::Quitting)
        Hooks::RunAppQuit();
    else
        Hooks::RunAppPause(state == AppState::Background);
}

void Host::Step() {
    const double now = platform_.clock().monotonicSeconds();
    Time::Advance(now - std::exchange(lastFrameTime_, now));

    Canvases::FitScreen();
    Hooks::RunStarts();
    while (Time::TakeFixedStep())
        Hooks::RunFixedStep();
    ColliderPointer::Dispatch(Input::mouseHeld() && Canvases::FrontmostAt(Input::mousePosition()));
    EventSystem::Dispatch();
    Hooks::RunFrame();
    EntityWorld::current().Update();
    Tweens::Step();
    Flows::ResumeTimed();
    Hooks::RunLateFrame();
    Hooks::RunStarts(); // What this frame has activated is never drawn before it has started.
    // Layout follows the hooks and tweens and precedes the drawing, so that their changes show in
    // the same frame.
    Canvases::UpdateLayout();
    Guarded("drawing", {}, [] { Rendering::DrawFrame(Canvases::Paint); });
    Flows::ResumeAtEndOfFrame();
    Hierarchy::EndFrame();
    // The switch waits for the end of the step, so that the scene is not replaced between two
    // hooks of a frame.
    Scenes::SwitchIfAsked();
}

} // namespace Engine
