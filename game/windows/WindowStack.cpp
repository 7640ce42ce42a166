/*
 * Keeps windows in order, and their closing texts in a separate map by address. Removing a window
 * leaves its result in place; `Clear` empties both.
 */
#include "game/windows/WindowStack.h"

#include "toolkit/foundation/sequences/Sequence.h"

namespace Marlox::UI {

Ref<MarloxWindow> WindowStack::GetFirst() const {
    return Utils::At(stack, 0);
}

void WindowStack::InsertWindowAfterIndex(Ref<MarloxWindow> window, int index) {
    // With three windows, 2 is the last index accepted and 3 throws. The size is signed, so a
    // negative index passes this test.
    if (index >= std::ssize(stack))
        throw OutOfRangeError("the stack has no window at " + std::to_string(index));
    InsertAfter(index < 0 ? stack.end() : stack.begin() + index, window);
}

void WindowStack::AddResult(Ref<MarloxWindow> window, std::string result) {
    if (!results.try_emplace(&*window, std::move(result)).second)
        throw ArgumentError("the window " + window->name() + " has a result already");
}

void WindowStack::Remove(Ref<MarloxWindow> window) {
    if (const auto entry = std::ranges::find(stack, window); entry != stack.end())
        stack.erase(entry);
}

void WindowStack::Clear() {
    stack.clear();
    results.clear();
}

void WindowStack::InsertAfter(std::vector<Ref<MarloxWindow>>::iterator previous, Ref<MarloxWindow> window) {
    // The end cannot be advanced, so it stands for appending.
    stack.insert(previous == stack.end() ? previous : previous + 1, window);
}

} // namespace Marlox::UI
