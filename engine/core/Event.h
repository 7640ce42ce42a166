#pragma once

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>

namespace Engine {

/// Names one handler of one event, for `Event::Unsubscribe`.
class Subscription {
public:
    Subscription() = default;
    bool operator==(const Subscription&) const = default;

    /// How many handlers all events of the process hold.
    static int HeldCount() { return held_; }

private:
    template <class...>
    friend class Event;

    static inline std::uint64_t issued_ = 0;
    static inline int held_ = 0;
    std::uint64_t number_ = 0;
};

/// A multicast notification. Handlers run in the order of subscribing. While the event is raised, a handler
/// that is added waits for the next time and one that is removed is not called. An exception that leaves a
/// handler is logged and the others still run.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    /// Adds a handler that ends with `owner`.
    Subscription Subscribe(Owner owner, Handler handler) {
        if (!list_)
            list_ = std::make_shared<List>();
        list_->Prune();
        return list_->entries.emplace_back(owner, std::move(handler)).id;
    }
    Subscription Subscribe(Handler handler) { return Subscribe(Owner(), std::move(handler)); }
    template <class T, class Base, class Result, class... Params>
    Subscription Subscribe(T* owner, Result (Base::*method)(Params...)) {
        return Subscribe(Owner(owner), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Unsubscribe(Subscription id) {
        RemoveIf([&](const Entry& entry) { return entry.id == id; });
    }
    /// Removes every handler of `owner`.
    void Unsubscribe(Owner owner) {
        RemoveIf([&](const Entry& entry) { return entry.owner == owner; });
    }
    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    bool empty() const { return !list_ || std::ranges::all_of(list_->entries, &Entry::ended); }

    void Raise(Args... args) const {
        const std::shared_ptr<List> list = list_; // A handler may destroy the event.
        if (!list)
            return;
        ++list->raising;
        auto entry = list->entries.begin();
        for (auto left = list->entries.size(); left > 0; --left, ++entry)
            if (!entry->ended())
                Guarded("an event handler", entry->owner, [&] { entry->handler(args...); });
        --list->raising;
        list->Prune();
    }

private:
    struct Entry {
        Entry(Owner owner, Handler handler) : owner(owner), handler(std::move(handler)) {
            id.number_ = ++Subscription::issued_;
            ++Subscription::held_;
        }
        Entry(const Entry&) = delete;
        ~Entry() { --Subscription::held_; }
        bool ended() const { return removed || owner.gone(); }

        Subscription id;
        Owner owner;
        Handler handler;
        bool removed = false;
    };

    struct List {
        void Prune() {
            if (raising == 0)
                entries.remove_if([](const Entry& entry) { return entry.ended(); });
        }

        std::list<Entry> entries;
        int raising = 0;
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (!list_)
            return;
        for (Entry& entry : list_->entries)
            entry.removed |= matches(entry);
        list_->Prune();
    }

    std::shared_ptr<List> list_;
};

} // namespace Engine
