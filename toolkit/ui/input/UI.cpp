/*
 * Decides whether the UI takes presses, from a switch and a frame count, and hands the answer to
 * the event system each frame. The state lives in `gate`, apart from the object that does the
 * counting.
 */
#include "toolkit/ui/input/UI.h"

#include "engine/core/PerRun.h"

#include <cstdint>

namespace OrvantaTools::UI {
namespace {

/// What outlasts the gate's object.
struct Gate {
    std::int64_t currFrame = 0;
    std::int64_t minPressingFrame = 0;
    bool open = true;
};

PerRun<Gate> gate;

} // namespace

bool UI::pressEnabled() {
    return gate->currFrame >= gate->minPressingFrame && gate->open;
}

void UI::setPressEnabled(bool enabled) {
    if (enabled == gate->open)
        return;
    EnsureInited();
    gate->open = enabled;
}

void UI::DelayPressing(int frames) {
    EnsureInited();
    // At frame 100 a delay of 3 blocks presses until the count reaches 103. A later call replaces
    // this limit, even with an earlier one.
    gate->minPressingFrame = gate->currFrame + frames;
}

void UI::EnsureInited() {
    if (!instance)
        GameObject::Create("UI")->AddComponent<UI>();
}

void UI::UpdateEventSystem() {
    if (!eventSystem)
        eventSystem = EventSystem::current();
    eventSystem->setEnabled(pressEnabled());
}

void UI::OnFrame() {
    ++gate->currFrame;
    UpdateEventSystem();
}

} // namespace OrvantaTools::UI
