/*
 * Schedules coroutines for the host. A begun flow stays in the running list until it has ended and
 * been swept out; when it waits, a waiter goes into the timed or the end-of-frame list, and the
 * matching resume pass takes it out once it is due. Stopping only sets a flag, and a later sweep
 * destroys the coroutine and lets its awaiters go on.
 */
#include "engine/core/Flow.h"

#include "engine/core/Guard.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

#include <utility>

namespace Engine {

class Scheduler {
public:
    // Shares ownership of the flow, so a suspended one lives on when its handles are dropped.
    struct Waiter {
        std::shared_ptr<Flow> flow;
        Wait wait;
        int frame;
    };

    ~Scheduler() { AbandonAll(); }

    /// Resumes the waiters that are due. Those that begin to wait meanwhile are left for the next time.
    void ResumeDue(std::vector<Waiter>& waiters) {
        // The count is fixed up front, so waiters added by a resumed flow are not visited in this
        // pass.
        for (std::size_t i = 0, count = waiters.size(); i < count; ++i) {
            Waiter waiter = std::move(waiters[i]); // Resuming may grow the list.
            if (waiter.flow->done())
                continue;
            if (IsDue(waiter))
                waiter.flow->Resume();
            else
                waiters[i] = std::move(waiter);
        }
        // Moving a waiter out left its flow null; only those not yet due were put back.
        std::erase_if(waiters, [](const Waiter& waiter) { return !waiter.flow; });
    }

    // Finishing a flow resumes its awaiters, which may begin new flows. The loop therefore goes by
    // index and holds its own reference, as the list can reallocate.
    void FreeStopped() {
        for (std::size_t i = 0; i < running.size(); ++i)
            if (const std::shared_ptr<Flow> flow = running[i]; flow->done_ && flow->coroutine_)
                flow->Finish();
        std::erase_if(running, [](const std::shared_ptr<Flow>& flow) { return !flow->coroutine_; });
    }

    void AbandonAll() {
        while (!running.empty()) {
            const std::shared_ptr<Flow> flow = std::move(running.back());
            running.pop_back();
            // Cleared first, so that finishing the flow resumes nobody.
            flow->awaiters_.clear();
            if (flow->coroutine_)
                flow->Finish();
        }
        timed.clear();
        endOfFrame.clear();
    }

    std::vector<std::shared_ptr<Flow>> running;
    std::vector<Waiter> timed;
    std::vector<Waiter> endOfFrame;

private:
    static bool IsDue(const Waiter& waiter) {
        // Steps are floats, so sixty steps of a sixtieth may fall a hair short of a second.
        constexpr double slack = 1e-6;
        // Timed waits last at least until another frame, even with a deadline already past.
        const bool laterFrame = Time::frameCount() != waiter.frame;
        switch (waiter.wait.kind) {
        case Wait::Kind::NextFrame:
            return laterFrame;
        case Wait::Kind::ScaledTime:
            return laterFrame && !(Time::time() + slack < waiter.wait.until);
        case Wait::Kind::RealTime:
            return laterFrame && !(Time::realTime() + slack < waiter.wait.until);
        case Wait::Kind::EndOfFrame:
            return true;
        case Wait::Kind::Condition:
            return waiter.wait.condition();
        }
        return true;
    }
};

namespace {
PerRun<Scheduler> scheduler;
}

// Covers flows without an owner, whose failure is not logged at once and may never be awaited.
Flow::~Flow() {
    if (error_ && !errorReceived_)
        LogException(error_, "a coroutine", Owner(owner_.Find()));
}

void Flow::Begin(std::coroutine_handle<> coroutine, Object* owner) {
    coroutine_ = coroutine;
    scheduler->running.push_back(shared_from_this());
    if (owner) {
        // Keeps the id instead of the pointer, as the owner may be gone by the time it is looked
        // up.
        owner_ = owner->objectId();
        owner->startedRoutines_ = true;
        // A flow whose owner cannot run routines begins as done: it never resumes, and the next
        // sweep frees it.
        done_ = !owner->canRunRoutines();
    }
}

void Flow::Resume() {
    if (!done_)
        coroutine_.resume();
}

// Only sets the flag, because a flow may stop itself while its coroutine is executing and must not
// be destroyed then.
void Flow::Stop() {
    done_ = true;
}

void Flow::Fail(std::exception_ptr error) {
    error_ = std::move(error);
    // A routine's handle is often kept and never awaited, which must not hide the error.
    if (owner_ != ObjectId{} && awaiters_.empty()) {
        // Marked as received so that the destructor does not log it again; a later awaiter still
        // gets it rethrown.
        errorReceived_ = true;
        LogException(error_, "a routine", Owner(owner_.Find()));
    }
}

void Flow::Finish() {
    const std::shared_ptr<Flow> self = shared_from_this(); // The coroutine may hold the last reference.
    done_ = true;
    // The handle is cleared before the coroutine is destroyed, so code run by its locals'
    // destructors already sees it as freed.
    std::exchange(coroutine_, nullptr).destroy();
    // The list is taken out first, since a resumed awaiter may change it. Awaiters run right here,
    // in the order they were added, and stopped ones are skipped.
    for (const std::shared_ptr<Flow>& awaiter : std::exchange(awaiters_, {}))
        awaiter->Resume();
}

void Flow::RethrowError() {
    errorReceived_ = true;
    if (error_)
        std::rethrow_exception(error_);
}

void Flows::Suspend(Flow& flow, Wait wait) {
    // Conditions share the end-of-frame list, so they are tested once per end-of-frame pass and
    // can hold in the very frame the wait began.
    const bool atEnd = wait.kind == Wait::Kind::EndOfFrame || wait.kind == Wait::Kind::Condition;
    (atEnd ? scheduler->endOfFrame : scheduler->timed)
        .push_back({flow.shared_from_this(), std::move(wait), Time::frameCount()});
}

void Flows::ResumeTimed() {
    scheduler->ResumeDue(scheduler->timed);
}

void Flows::ResumeAtEndOfFrame() {
    scheduler->ResumeDue(scheduler->endOfFrame);
}

void Flows::FreeStopped() {
    scheduler->FreeStopped();
}

// Stopping leaves the running list unchanged, which makes it valid to iterate over it here.
void Flows::StopOwnedBy(ObjectId owner) {
    for (const std::shared_ptr<Flow>& flow : scheduler->running)
        if (flow->owner() == owner)
            flow->Stop();
}

void Flows::AbandonAll() {
    scheduler->AbandonAll();
}

// Includes flows that have ended but have not been swept out yet.
int Flows::RunningCount() {
    return static_cast<int>(scheduler->running.size());
}

} // namespace Engine
