#pragma once

#include "game/windows/MarloxWindow.h"

#include <algorithm>
#include <map>

namespace Marlox::UI {

/// Windows that wait for their turn, and the texts with which those before them closed.
class WindowStack {
public:
    std::vector<Ref<MarloxWindow>> stack;
    std::map<const MarloxWindow*, std::string> results;

    bool IsEmpty() const { return stack.empty(); }
    bool Contains(Ref<MarloxWindow> window) const { return std::ranges::find(stack, window) != stack.end(); }
    /// Throws `OutOfRangeError` when the stack is empty.
    Ref<MarloxWindow> GetFirst() const;

    void AddWindow(Ref<MarloxWindow> window) { stack.push_back(window); }
    /// A negative index appends. Throws `OutOfRangeError` for one past the last window.
    void InsertWindowAfterIndex(Ref<MarloxWindow> window, int index);
    /// Appends when `previous` is not in the stack.
    void AddAfter(Ref<MarloxWindow> previous, Ref<MarloxWindow> window) {
        InsertAfter(std::ranges::find(stack, previous), window);
    }
    /// After the first `T`; appends when there is none.
    template <class T>
    void AddAfter(Ref<MarloxWindow> window) {
        InsertAfter(std::ranges::find_if(stack, [](Ref<MarloxWindow> w) { return bool(w.As<T>()); }), window);
    }
    /// Throws `ArgumentError` when the window has a result already.
    void AddResult(Ref<MarloxWindow> window, std::string result);

    /// Removes its first entry, if it has one.
    void Remove(Ref<MarloxWindow> window);
    void Clear();

private:
    void InsertAfter(std::vector<Ref<MarloxWindow>>::iterator previous, Ref<MarloxWindow> window);
};

} // namespace Marlox::UI
