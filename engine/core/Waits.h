#pragma once

#include "engine/core/Flow.h"
#include "engine/core/Time.h"

#include <utility>

// What a `Task` or a `Routine` can `co_await`, besides another one. All resume inside the frame loop.
namespace Engine {

namespace Detail {
struct WaitAwaiter : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        Flows::Suspend(*coroutine.promise().flow, std::move(wait));
    }

    Wait wait;
};
} // namespace Detail

/// Resumes in the next frame, after the per-frame hooks.
inline Detail::WaitAwaiter NextFrame() {
    return {{}, {Wait::Kind::NextFrame}};
}

/// Resumes after this frame is drawn. Begun at the end of a frame, it resumes at the end of the next.
inline Detail::WaitAwaiter EndOfFrame() {
    return {{}, {Wait::Kind::EndOfFrame}};
}

/// Resumes after that much scaled time, in the next frame at the earliest.
inline Detail::WaitAwaiter Seconds(float seconds) {
    return {{}, {Wait::Kind::ScaledTime, Time::time() + seconds}};
}

/// Resumes after that much real time, in the next frame at the earliest.
inline Detail::WaitAwaiter RealSeconds(float seconds) {
    return {{}, {Wait::Kind::RealTime, Time::realTime() + seconds}};
}

/// Goes on at once when the condition holds; otherwise tests it at the end of every frame.
/// An exception from the condition reaches the waiting coroutine.
class Until {
public:
    explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}

    bool await_ready() { return condition_(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        Flows::Suspend(*coroutine.promise().flow, {Wait::Kind::Condition, 0, [this] { return IsOver(); }});
    }
    void await_resume() const {
        if (error_)
            std::rethrow_exception(error_);
    }

private:
    bool IsOver() {
        try {
            return condition_();
        } catch (...) {
            error_ = std::current_exception();
            return true;
        }
    }

    std::function<bool()> condition_;
    std::exception_ptr error_;
};

} // namespace Engine
