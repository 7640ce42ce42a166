#pragma once

#include "toolkit/foundation/Toolkit.h"

#include <coroutine>
#include <functional>
#include <iterator>
#include <utility>

namespace OrvantaTools {

/// One walk over the values that a coroutine hands out with `co_yield`: an iterator that owns the coroutine.
template <class T>
class Walk {
public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    struct promise_type {
        Walk get_return_object() { return Walk(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(const T& value) {
            current = &value;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        const T* current = nullptr;
    };

    Walk(Walk&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Walk& operator=(Walk&& other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Walk() {
        if (coroutine_)
            coroutine_.destroy();
    }

    const T& operator*() const { return *coroutine_.promise().current; }
    Walk& operator++() {
        coroutine_.resume();
        return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return coroutine_.done(); }

private:
    explicit Walk(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

/// A sequence that computes nothing until it is walked, and starts over with every walk. It must outlive its
/// walks, as must whatever it reads.
template <class T>
class LazySequence {
public:
    explicit LazySequence(std::function<Walk<T>()> start) : start_(std::move(start)) {}

    Walk<T> begin() const {
        Walk<T> walk = start_();
        ++walk;
        return walk;
    }
    std::default_sentinel_t end() const { return {}; }

private:
    std::function<Walk<T>()> start_;
};

} // namespace OrvantaTools
