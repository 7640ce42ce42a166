/*
 * Plays at random to shake out faults, with CheckBoard as the judge. Hands draws each choice from
 * one seeded generator and acts through the driver, so the order of draws is part of the result:
 * adding or moving one changes the actions that follow for the same seed.
 */
#include "tools/playtest/Monkey.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/controls/Control.h"
#include "tools/playtest/BoardPlay.h"
#include "tools/playtest/Targets.h"

#include <random>

namespace Playtest {
namespace {

constexpr int actionsBetweenChecks = 50;

class Hands {
public:
    // A generator of its own, so that the monkey does not disturb the game's draws.
    explicit Hands(Driver& driver)
        : driver_(driver), random_(driver.platform().seed * 1'000'003 + Time::frameCount()) {}

    void Act() {
        // Mostly controls while a window covers the board, so that the monkey does not idle there.
        const bool covered = static_cast<bool>(Canvases::FrontmostAt(Vector2(Screen::size()) / 2.f));
        const int choice = Below(20);
        // A control is tried half the time when the middle of the screen is covered, else 1 time
        // in 40. Otherwise `choice` gives, out of 20, 4 taps, 10 drags with one finger, 2 with two
        // and 4 waits.
        if (Below(covered ? 2 : 40) == 0)
            TapAControl();
        else if (choice < 4)
            driver_.Tap(AnyPoint());
        else if (choice < 14)
            Drag(1);
        else if (choice < 16)
            Drag(2);
        else
            driver_.Wait(Below(4) == 0 ? Below(20) / 10.0 : Below(10) / 60.0);
    }

private:
    // The count must be above 0. A plain remainder gives the same number with any standard
    // library, which std::uniform_int_distribution does not promise.
    int Below(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }
    // Braces evaluate from left to right, so x is drawn before y; parentheses would leave the
    // order open.
    Vector2 AnyPoint() { return Vector2{Below(Screen::width()), Below(Screen::height())}; }

    void TapAControl() {
        std::vector<Ref<Control>> controls = Scenes::FindAll<Control>();
        // Keeps a control when the frontmost object at its point belongs under it, so one hidden
        // behind a window is not chosen.
        std::erase_if(controls, [](Ref<Control> control) {
            const Ref<GameObject> hit = Canvases::FrontmostAt(ScreenPointOf(control->gameObject()));
            return !hit || !hit->transform()->IsChildOf(control->transform());
        });
        if (!controls.empty())
            driver_.Tap(ScreenPointOf(controls[Below(static_cast<int>(controls.size()))]->gameObject()));
    }

    /// Fingers that wander by hops of up to a few cubes, mostly along one axis, and lift in any order.
    void Drag(int fingerCount) {
        // On a 1080 by 1920 screen this is 217, so a hop below goes from -217 to 216 pixels. The
        // added 1 keeps the range above zero on a tiny screen.
        const int reach = std::min(Screen::width(), Screen::height()) / 5 + 1;
        std::vector<std::pair<int, Vector2>> fingers;
        // At least two steps, so that a second finger does get down.
        for (int steps = 2 + Below(10); steps > 0; --steps) {
            if (std::ssize(fingers) < fingerCount) {
                // The mean of two random points falls near the middle of the screen more often
                // than near its edges.
                const auto& [id, point] =
                    fingers.emplace_back(driver_.freeFinger(), (AnyPoint() + AnyPoint()) / 2.f);
                driver_.Down(id, point);
            }
            // Bound by reference, so the hops add up from one step to the next.
            auto& [id, point] = fingers[Below(static_cast<int>(fingers.size()))];
            for (int hops = Below(5) == 0 ? 2 : 1; hops > 0; --hops) {
                const int axis = Below(2);
                point[axis] += static_cast<float>(Below(2 * reach) - reach);
            }
            driver_.Move(id, point);
            driver_.Wait(Below(3) == 0 ? Below(12) / 60.0 : 0);
        }
        if (Below(2) == 0)
            std::ranges::reverse(fingers);
        for (const auto& finger : fingers)
            driver_.Up(finger.first);
    }

    Driver& driver_;
    std::mt19937_64 random_;
};

} // namespace

void Monkey(Driver& driver, int actions) {
    Hands hands(driver);
    // Counting down makes the last action end with a check. For 120 actions, checks follow the
    // 20th, the 70th and the 120th.
    for (int left = actions - 1; left >= 0; --left) {
        hands.Act();
        if (left % actionsBetweenChecks == 0)
            CheckBoard(driver);
    }
}

} // namespace Playtest
