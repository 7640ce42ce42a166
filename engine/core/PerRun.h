#pragma once

#include <optional>

namespace Engine {

/// Base of `PerRun`: the list of values that the current run has made.
class PerRunBase {
public:
    /// Destroys every value, the last made first. The host calls this when a run ends.
    static void ResetAll();

protected:
    constexpr PerRunBase() = default;
    ~PerRunBase() = default;
    void Enlist();

private:
    virtual void Reset() = 0;

    PerRunBase* previous_ = nullptr;
};

/// A static that starts afresh with each run of the game: made on first use, destroyed when the run ends.
/// Every mutable static is one of these, so that a process can start the game again with nothing left over.
/// Only a static `Ref` needs none, since its target dies with the run.
///
///     static inline PerRun<std::vector<Ref<Window>>> shown;
///     shown->push_back(this);
template <class T>
class PerRun final : PerRunBase {
public:
    T& operator*() {
        if (!value_) {
            value_.emplace();
            Enlist();
        }
        return *value_;
    }
    T* operator->() { return &**this; }

private:
    void Reset() override { value_.reset(); }

    std::optional<T> value_;
};

} // namespace Engine
