#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Flow.h"

#include <concepts>
#include <optional>
#include <utility>

namespace Engine {

namespace Detail {

template <class T>
struct FlowOf : Flow {
    std::optional<T> result;
};
template <>
struct FlowOf<void> : Flow {};

template <class T>
struct PromiseBase {
    struct FinalAwaiter : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> coroutine) noexcept {
            coroutine.promise().flow->Finish();
        }
    };

    std::suspend_never initial_suspend() { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { flow->Fail(std::current_exception()); }

    std::shared_ptr<FlowOf<T>> flow = std::make_shared<FlowOf<T>>();
};

template <class T>
struct Promise : PromiseBase<T> {
    void return_value(T value) { this->flow->result = std::move(value); }
};
template <>
struct Promise<void> : PromiseBase<void> {
    void return_void() {}
};

/// What `Task` and `Routine` share: a handle that can be asked, awaited, copied or dropped.
template <class T>
class FlowHandle {
public:
    /// Whether the flow has ended in any way. An empty handle is done.
    bool done() const { return !flow_ || flow_->done(); }
    bool failed() const { return flow_ && flow_->failed(); }

    /// The result of a flow that is done; throws the error that ended it.
    T result() const {
        if (!done())
            throw InvalidOperationError("the task has no result yet");
        if (flow_)
            flow_->RethrowError();
        if constexpr (!std::is_void_v<T>) {
            if (!flow_ || !flow_->result)
                throw InvalidOperationError("the task ended without a result");
            return *flow_->result;
        }
    }

    bool await_ready() const { return done(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) const {
        flow_->AddAwaiter(*awaiter.promise().flow);
    }
    T await_resume() const { return result(); }

protected:
    std::shared_ptr<FlowOf<T>> flow_;
};

} // namespace Detail

/// A coroutine that starts at once and outlives whoever started it, so after a wait it touches a component
/// only through a `Ref`. Its error goes to whoever awaits it, and to the log when nobody does.
template <class T = void>
class Task : public Detail::FlowHandle<T> {
public:
    struct promise_type : Detail::Promise<T> {
        Task get_return_object() {
            this->flow->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
            Task task;
            task.flow_ = this->flow;
            return task;
        }
    };
};

/// A coroutine that belongs to a component: the one whose member function it is, or else its first argument.
/// It starts at once and stops when that component's object is deactivated or destroyed, so it may use `this`
/// freely. One that deactivates its own object still runs on to its next wait.
class Routine : public Detail::FlowHandle<void> {
public:
    struct promise_type : Detail::Promise<void> {
        template <class... Args>
        promise_type(Object& owner, const Args&...) : owner(&owner) {}

        Routine get_return_object() {
            flow->Begin(std::coroutine_handle<promise_type>::from_promise(*this), owner);
            Routine routine;
            routine.flow_ = flow;
            return routine;
        }

        Object* owner;
    };

    /// Ends the routine where it waits. Does nothing when it is done.
    void Stop() {
        if (flow_)
            flow_->Stop();
    }
};

} // namespace Engine
