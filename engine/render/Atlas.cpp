/*
 * Packs pictures into shelves of one bitmap and decides between frames when to empty it. Add
 * reserves a place and copies the texels; when Reserve finds none, overflowed_ makes the next
 * BeginFrame act. Clear starts a new generation, which ends the places given before.
 */
#include "engine/render/Atlas.h"

#include "engine/core/PerRun.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Engine {
namespace {
constexpr float lowestQuality = 1.f / 16;
constexpr int shelfHeightStep = 8;
constexpr int growthStep = 128;

PerRun<Atlas> atlas;

int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}
} // namespace

Atlas& Atlas::current() {
    return *atlas;
}

std::optional<Rect> Atlas::Add(const Bitmap& picture) {
    if (picture.texels.empty())
        return std::nullopt;
    // One texel more on each side, for the repeated edge.
    const std::optional<Vector2Int> corner = Reserve(picture.size + 2);
    if (!corner) {
        overflowed_ = true;
        return std::nullopt;
    }
    // The picture's edge is repeated around it, so that filtering never reads a neighbour.
    for (int y = -1; y <= picture.size.y; ++y) {
        const Texel* from = &picture.at(0, std::clamp(y, 0, picture.size.y - 1));
        Texel* to = &bitmap_.at(corner->x, corner->y + y + 1);
        *to = *from;
        *std::copy_n(from, picture.size.x, to + 1) = from[picture.size.x - 1];
    }
    changed_ = {std::min(changed_.begin, corner->y), std::max(changed_.end, corner->y + picture.size.y + 2)};
    return Rect::Between(*corner + 1, *corner + 1 + picture.size);
}

void Atlas::BeginFrame() {
    // Right after clearing, the atlas holds what one frame needs and no more.
    const bool holdsOneFrame = std::exchange(justCleared_, false);
    // Halfway between what one frame needs and the maximum: 3000 rows give 3548.
    if (holdsOneFrame)
        clearingHeight_ = std::max(maximumHeight / 2, (usedHeight() + maximumHeight) / 2);
    if (!overflowed_ && usedHeight() <= clearingHeight_)
        return;
    // Quality falls no further, so another clearing would only repeat the overflow.
    if (holdsOneFrame && quality_ == lowestQuality) {
        overflowed_ = false;
        return;
    }
    // A frame that overflowed a fresh atlas needs smaller pictures; an atlas filled over several
    // frames starts again at full quality.
    quality_ = holdsOneFrame ? quality_ / 2 : 1;
    Clear();
}

Atlas::Rows Atlas::TakeChangedRows() {
    return std::exchange(changed_, {});
}

void Atlas::Clear() {
    // Costs nothing until it is used, and growing then neither copies nor leaves holes in the heap.
    bitmap_.texels.reserve(std::size_t{width} * maximumHeight);
    shelves_.clear();
    ++generation_;
    overflowed_ = false;
    justCleared_ = true;
    // Added to the empty atlas, so that it lands in the corner where white points.
    Add(Bitmap({1, 1}, Texel(255)));
}

std::optional<Vector2Int> Atlas::Reserve(Vector2Int size) {
    const int height = RoundUp(size.y, shelfHeightStep);
    const auto waste = [&](const Shelf& shelf) {
        const bool fits = shelf.height >= height && shelf.usedWidth + size.x <= width;
        return fits ? shelf.height - height : std::numeric_limits<int>::max();
    };
    auto shelf = std::ranges::min_element(shelves_, {}, waste);
    // A shelf that does not fit counts as the largest waste. A height of 20 rounds up to 24 and
    // takes a shelf of up to 72; beyond that a new one is opened.
    if (shelf == shelves_.end() || waste(*shelf) > 2 * height) {
        if (size.x > width || usedHeight() + height > maximumHeight)
            return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {usedHeight(), height});
        // Rows have a fixed width, so growing appends at the top and moves no place.
        bitmap_.size.y = std::max<int>(bitmap_.size.y, RoundUp(usedHeight(), growthStep));
        bitmap_.texels.resize(static_cast<std::size_t>(width) * bitmap_.size.y);
    }
    return Vector2Int(std::exchange(shelf->usedWidth, shelf->usedWidth + size.x), shelf->bottom);
}

} // namespace Engine
