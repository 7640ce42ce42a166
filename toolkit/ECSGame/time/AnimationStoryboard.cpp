/*
 * Expands the authored ranges into one flat list of frame numbers and answers every lookup from
 * it. The count and both lookups call InitIfNeeded first, so no caller has to prepare the
 * storyboard. The list is mutable, which lets const methods fill it.
 */
#include "toolkit/ECSGame/time/AnimationStoryboard.h"

#include "engine/core/Math.h"
#include "toolkit/foundation/animation/Sprites.h"
#include "toolkit/foundation/sequences/Iteration.h"

#include <algorithm>
#include <cmath>

namespace OrvantaTools::ECSGame {

int AnimationStoryboard::Item::repeats() const {
    return std::max(_repeats, 1);
}

int AnimationStoryboard::Item::frames() const {
    // Computed in double so that neither the difference nor the product can overflow an int. From
    // 5 down to 3, played twice, gives 2 * (2 + 1) = 6.
    return SaturatingCast(repeats() * (std::abs(static_cast<double>(endFrame) - startFrame) + 1));
}

void AnimationStoryboard::Item::Describe(TypeBuilder<Item>& type) {
    type.Class()
        .Attribute(Serializable{})
        .Field("startFrame", &Item::startFrame)
        .Field("endFrame", &Item::endFrame)
        .Field("_repeats", &Item::_repeats);
}

void AnimationStoryboard::Describe(TypeBuilder<AnimationStoryboard>& type) {
    type.Class().Attribute(Serializable{}).Nested<Item>().Field("items", &AnimationStoryboard::items);
}

void AnimationStoryboard::InitIfNeeded() const {
    if (inited())
        return;
    // Engaging the optional is what marks the storyboard as expanded, even when there are no
    // items.
    frames_.emplace();
    for (const Item& item : items)
        for (int round = 0; round < item.repeats(); ++round)
            Utils::FromTo({item.startFrame, item.endFrame}, [this](int frame) { frames_->push_back(frame); });
}

int AnimationStoryboard::framesCount() const {
    InitIfNeeded();
    return Utils::CountOf(*frames_);
}

int AnimationStoryboard::GetFrame(int ind, bool) const {
    InitIfNeeded();
    return Utils::At(*frames_, ind);
}

// The progress picks a position in the expanded list, so repeated rounds take their share of it.
int AnimationStoryboard::GetFrame(float progress, bool reverse) const {
    return GetFrame(Sprites::AnimInd(progress, framesCount(), reverse));
}

} // namespace OrvantaTools::ECSGame
