#include "toolkit/foundation/sequences/Ordering.h"

namespace OrvantaTools::Utils {

void RequireNoCycle(int count, const std::function<bool(int, int)>& mustFollow) {
    std::vector<int> waiting = GetIndsList(count);
    while (!waiting.empty()) {
        const auto ready = std::ranges::find_if(waiting, [&](int candidate) {
            return std::ranges::none_of(
                waiting, [&](int other) { return other != candidate && mustFollow(candidate, other); });
        });
        if (ready == waiting.end())
            throw InvalidOperationError("the items cannot be ordered: their constraints form a cycle");
        waiting.erase(ready);
    }
}

} // namespace OrvantaTools::Utils
