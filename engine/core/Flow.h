#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// The state of one running `Task` or `Routine`, shared by its coroutine, its handles and whatever it waits
/// for. Game code uses `Task.h` and `Waits.h`, not this.
class Flow : public std::enable_shared_from_this<Flow> {
public:
    Flow() = default;
    Flow(const Flow&) = delete;
    /// Logs an error that nobody received.
    ~Flow();

    void Begin(std::coroutine_handle<> coroutine, Object* owner = nullptr);
    /// Runs the coroutine to its next wait, unless it is done.
    void Resume();
    /// Ends the flow where it waits. Its locals are destroyed, and its awaiters go on, at the end of the
    /// frame.
    void Stop();
    void Fail(std::exception_ptr error);
    /// Called at the coroutine's end: frees it and resumes the awaiters.
    void Finish();

    bool done() const { return done_; }
    bool failed() const { return error_ != nullptr; }
    ObjectId owner() const { return owner_; }
    void AddAwaiter(Flow& awaiter) { awaiters_.push_back(awaiter.shared_from_this()); }
    /// Hands the flow's error, if any, to the caller.
    void RethrowError();

private:
    friend class Scheduler;

    std::coroutine_handle<> coroutine_;
    std::vector<std::shared_ptr<Flow>> awaiters_;
    std::exception_ptr error_;
    ObjectId owner_;
    bool done_ = false;
    bool errorReceived_ = false;
};

/// What a flow is waiting for.
struct Wait {
    enum class Kind { NextFrame, ScaledTime, RealTime, EndOfFrame, Condition };

    Kind kind;
    double until = 0;
    std::function<bool()> condition;
};

/// The scheduler of flows, driven by the host.
namespace Flows {

void Suspend(Flow& flow, Wait wait);
/// Resumes the flows whose time or next frame has come.
void ResumeTimed();
/// Resumes the flows that wait for the end of the frame or whose condition holds.
void ResumeAtEndOfFrame();
/// Destroys the coroutines of stopped flows and resumes their awaiters.
void FreeStopped();
void StopOwnedBy(ObjectId owner);
/// Frees every flow without resuming any, when the run ends.
void AbandonAll();
int RunningCount();

} // namespace Flows
} // namespace Engine
