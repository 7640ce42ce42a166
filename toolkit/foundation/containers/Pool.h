#pragma once

#include "toolkit/foundation/sequences/Sequence.h"

#include <functional>
#include <vector>

namespace OrvantaTools {

/// Keeps idle items for reuse, and makes a new one when it has none.
template <class T>
class Pool {
public:
    Pool(int startCount, std::function<T()> create) : create(std::move(create)) {
        for (int i = 0; i < startCount; ++i)
            Return(Create());
    }

    /// How many items the pool has made, idle or not.
    int totalItemsCount() const { return totalItemsCount_; }

    T Create() {
        ++totalItemsCount_;
        return Utils::Call(create);
    }

    /// The item that was returned last.
    T Get() {
        if (inPool.empty())
            return Create();
        T item = std::move(inPool.back());
        inPool.pop_back();
        return item;
    }

    void Return(T item) { inPool.push_back(std::move(item)); }

private:
    std::vector<T> inPool;
    std::function<T()> create;
    int totalItemsCount_ = 0;
};

} // namespace OrvantaTools
