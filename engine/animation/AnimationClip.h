#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"

#include <string>
#include <vector>

namespace Engine {

struct AnimationKey {
    float time = 0;           ///< Seconds from the start of the clip.
    std::vector<float> value; ///< One number for each part of the member, or one for all parts.
    Ease ease = Ease::Linear; ///< Of the way from the key before to this one.

    void Check() const;
    static void Describe(TypeBuilder<AnimationKey>& type);
};

/// The values that one member takes in the course of a clip.
struct AnimationTrack {
    std::string path; ///< From the animated object; empty for that object itself.
    /// The class of the component that has the member. Without one, the member is the object's local
    /// "position", "rotation" (degrees) or "scale".
    std::string component;
    /// A described field or property: a float, a vector or a colour.
    std::string member;
    std::vector<AnimationKey> keys; ///< In the order of time.

    /// The value at that time; before the first key and after the last it stands still.
    Vector4 Evaluate(float time) const;
    /// Does nothing when `root` has no such object or component.
    void Apply(Ref<Transform> root, float time) const;

    void Check() const;
    static void Describe(TypeBuilder<AnimationTrack>& type);
};

/// Key frames for an object and its children, from content/animations/clips/NAME.json:
///
///     {"length": 0.3, "tracks": [{"path": "Icon", "member": "scale", "keys": [
///         {"time": 0, "value": [0]}, {"time": 0.3, "value": [1], "ease": "OutBack"}]}]}
class AnimationClip : public Asset {
public:
    float length = 1; ///< Seconds, above 0.
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    /// Poses `root` as at that share of the length. Beyond 1 a loop starts over, and any other clip holds.
    void Sample(Ref<Transform> root, double normalizedTime) const;

    static void Describe(TypeBuilder<AnimationClip>& type);

private:
    void Check() const;
};

} // namespace Engine
