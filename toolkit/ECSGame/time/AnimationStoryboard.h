#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "toolkit/foundation/Toolkit.h"

#include <optional>
#include <vector>

namespace OrvantaTools::ECSGame {

/// The order of frames in a frame-by-frame animation, authored as ranges. They are expanded once, on first
/// use; later changes to `items` have no effect.
class AnimationStoryboard {
public:
    struct Item {
        int startFrame = 0;
        int endFrame = 0; ///< Included; it may lie below `startFrame`.
        int _repeats = 1;

        /// At least 1.
        int repeats() const;
        /// How many frames the item contributes.
        int frames() const;

        static void Describe(TypeBuilder<Item>& type);
    };

    std::vector<Item> items;

    const std::optional<std::vector<int>>& frames() const { return frames_; }
    bool inited() const { return frames_.has_value(); }
    void InitIfNeeded() const;
    int framesCount() const;

    /// Both throw `OutOfRangeError` outside the frames. Only a progress, from 0 to 1, is reversed.
    int GetFrame(int ind, bool reverse = false) const;
    int GetFrame(float progress, bool reverse = false) const;

    static void Describe(TypeBuilder<AnimationStoryboard>& type);

private:
    mutable std::optional<std::vector<int>> frames_;
};

} // namespace OrvantaTools::ECSGame
