#pragma once

#include "engine/Host.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/scripted/ScriptedPlatform.h"
#include "engine/reflect/Json.h"
#include "tools/playtest/Options.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <set>

namespace Playtest {

/// One run of the app on the scripted platform, at 60 virtual frames a second, and the hands that play it.
/// What goes wrong in a step throws `CommandError`.
class Driver {
public:
    static constexpr double frameSeconds = 1.0 / 60;
    static constexpr double patienceSeconds = 30;

    /// Starts the app and runs its first frame. Results go to `out`; logged faults and warnings to `errors`.
    Driver(const Options& options, CodeModule application, std::ostream& out, std::ostream& errors);

    ScriptedPlatform& platform() { return platform_; }
    /// Whether the app has logged an error, an assert or an exception.
    bool faulted() const { return faulted_; }

    void Frame();
    void Wait(double seconds);
    /// Runs frames until the condition holds. After `patienceSeconds` it fails, saying that it waited for
    /// `what`.
    void WaitFor(std::string_view what, const std::function<bool()>& condition);

    /// One finger's step, then one frame.
    void Down(int finger, Vector2 point);
    void Move(int finger, Vector2 point);
    void Up(int finger);
    bool IsDown(int finger) const { return fingers_.contains(finger); }
    /// The lowest finger id that is not down.
    int freeFinger() const;
    void Tap(Vector2 point);

    /// Leaves the app and comes back after that much time.
    void Background(double seconds);
    /// Quits as a phone does: to the background first. Only `faulted` may be asked afterwards.
    void Quit();

    /// Writes one line of results.
    void Print(const Json& line);

private:
    void GoToBackground();
    void RequireDown(int finger, bool down) const;

    std::ostream& out_;
    std::set<int> fingers_;
    bool faulted_ = false;
    TemporaryFolder freshData_;
    ScriptedPlatform platform_;
    std::optional<Host> host_;
};

} // namespace Playtest
