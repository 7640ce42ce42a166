/*
 * Runs the app on a virtual clock and feeds it touches, one frame at a time. Frame is the single
 * place where the host runs, and waits, finger steps and background trips are built on it.
 * `fingers_` mirrors which fingers the script holds down, and a step that contradicts it throws
 * before any input is sent.
 */
#include "tools/playtest/Driver.h"

#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ostream>

namespace Playtest {
namespace {

std::vector<std::filesystem::path> ContentFolders(const Options& options) {
    std::vector<std::filesystem::path> folders = Application::FindContent();
    if (!options.content.empty())
        folders.insert(folders.begin(), options.content);
    return folders;
}

} // namespace

// Members are built in the order of their declaration: the fresh folder has to exist before the
// platform takes its path, and the platform before the host.
Driver::Driver(const Options& options, CodeModule application, std::ostream& out, std::ostream& errors)
    : out_(out), platform_(options.data.empty() ? freshData_.path() : options.data, options.seed),
      host_(std::in_place, platform_, std::move(application), ContentFolders(options)) {
    platform_.display().setSize(options.size);
    // Subscribed before Start, so that faults logged while the app starts are noticed too.
    Log::Logged().Subscribe([this, &errors](const LogEntry& entry) {
        faulted_ |= entry.isFault();
        if (entry.type != LogType::Log)
            errors << Log::ToString(entry) << '\n';
    });
    host_->Start(Application::firstScene);
    Frame();
}

void Driver::Frame() {
    // The clock moves first, so the frame sees its own 1/60 s as passed.
    platform_.clock().Advance(frameSeconds);
    host_->RunFrame();
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: 0.1 s runs 6, and 0.004 s runs none.
    for (int left = RoundToInt(seconds / frameSeconds); left > 0; --left)
        Frame();
}

void Driver::WaitFor(std::string_view what, const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // once more after the last of 1800 frames.
    for (int left = RoundToInt(patienceSeconds / frameSeconds); !condition(); --left) {
        if (left == 0)
            throw CommandError(fmt::format("waited {} s for {}", patienceSeconds, what));
        Frame();
    }
}

void Driver::Down(int finger, Vector2 point) {
    RequireDown(finger, false);
    fingers_.insert(finger);
    platform_.input().FingerDown(finger, point);
    Frame();
}

void Driver::Move(int finger, Vector2 point) {
    RequireDown(finger, true);
    platform_.input().FingerMove(finger, point);
    Frame();
}

void Driver::Up(int finger) {
    RequireDown(finger, true);
    fingers_.erase(finger);
    platform_.input().FingerUp(finger);
    Frame();
}

int Driver::freeFinger() const {
    // With fingers 0 and 2 down this gives 1.
    int finger = 0;
    while (IsDown(finger))
        ++finger;
    return finger;
}

void Driver::Tap(Vector2 point) {
    const int finger = freeFinger();
    Down(finger, point);
    Up(finger);
}

void Driver::Background(double seconds) {
    GoToBackground();
    // The time away passes in one jump, with no frames run for it.
    platform_.clock().Advance(seconds);
    platform_.input().ComeToForeground();
    Frame();
}

void Driver::Quit() {
    GoToBackground();
    host_->Quit();
    host_.reset();
}

void Driver::Print(const Json& line) {
    // Compact output keeps a result on one line, invalid UTF-8 is replaced instead of throwing,
    // and endl flushes so that a reader gets the line at once.
    out_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

// Runs frames until one leaves the frame count unchanged, the sign that the app has stopped.
void Driver::GoToBackground() {
    platform_.input().GoToBackground();
    // Input that is still waiting gets its frames first.
    for (int before = -1; before != Time::frameCount(); Frame())
        before = Time::frameCount();
    // The script does not lift these fingers itself, so their ids are free again after the return.
    fingers_.clear();
}

void Driver::RequireDown(int finger, bool down) const {
    if (IsDown(finger) != down)
        throw CommandError(fmt::format("finger {} is {} down", finger, down ? "not" : "already"));
}

} // namespace Playtest
