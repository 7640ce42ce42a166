#pragma once

#include "toolkit/foundation/sequences/Sequence.h"

#include <iterator>
#include <memory>

namespace OrvantaTools::Utils {

/// What `Unify` returns. It stands in for `std::views::join`, which libstdc++ 12 cannot compile with Clang
/// over sequences that are made on the way.
template <std::ranges::view Collections, class GetItems>
class UnifiedView {
public:
    using Items = ResultOf<GetItems, Collections>;

    class Iterator {
    public:
        using value_type = ElementOf<Items>;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(UnifiedView& view) : view_(&view), next_(view.collections_.begin()) { Refill(); }

        decltype(auto) operator*() const { return *item_; }
        Iterator& operator++() {
            ++item_;
            Refill();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const {
            return !items_ || item_ == std::ranges::end(*items_);
        }

    private:
        void Refill() {
            for (; *this == std::default_sentinel && next_ != view_->collections_.end(); ++next_) {
                items_ = std::make_shared<Items>(Call(view_->getItems_, *next_));
                item_ = std::ranges::begin(*items_);
            }
        }

        UnifiedView* view_;
        std::ranges::iterator_t<Collections> next_;
        std::shared_ptr<Items> items_; ///< On the heap, so that `item_` survives a move of the iterator.
        std::ranges::iterator_t<Items> item_;
    };

    UnifiedView(Collections collections, GetItems getItems)
        : collections_(std::move(collections)), getItems_(std::move(getItems)) {}

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() { return {}; }

private:
    Collections collections_;
    GetItems getItems_;
};

/// The items of every collection, one collection after another. Lazy: each walk calls `getItems` anew, once
/// for each collection that it reaches.
template <Sequence S>
auto Unify(S&& collections, auto getItems) {
    return UnifiedView(std::views::all(std::forward<S>(collections)), std::move(getItems));
}

} // namespace OrvantaTools::Utils
