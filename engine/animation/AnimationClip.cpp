/*
 * Turns the keys of a clip into poses. Sample changes a share of the length into seconds and has
 * each track apply itself. A track blends the two keys around that time and writes the result to
 * the placement of a transform or, through reflection, to a member of a component. The Check
 * methods refuse data that the evaluation could not handle or that Apply would pass over in
 * silence.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Errors.h"
#include "engine/reflect/Registry.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

using PlacementSetter = void (Transform::*)(Vector3);

PlacementSetter FindPlacementSetter(std::string_view member) {
    if (member == "position")
        return &Transform::setLocalPosition;
    if (member == "rotation")
        return &Transform::setLocalEulerAngles;
    return member == "scale" ? &Transform::setLocalScale : nullptr;
}

/// None for a type that cannot be animated.
Value Box(const TypeDescriptor* type, Vector4 numbers) {
    if (type == &TypeOf<float>())
        return Value::Of(numbers.x);
    if (type == &TypeOf<Vector2>())
        return Value::Of(Vector2(numbers));
    if (type == &TypeOf<Vector3>())
        return Value::Of(Vector3(numbers));
    if (type == &TypeOf<Color>())
        return Value::Of(Color(numbers.r, numbers.g, numbers.b, numbers.a));
    return {};
}

/// A property comes first, since its setter may have more to do than to store the value.
const PropertyDescriptor* FindSetter(const TypeDescriptor& type, std::string_view member) {
    const PropertyDescriptor* property = type.FindProperty(member);
    return property && property->canWrite() ? property : nullptr;
}

// Must prefer the property to the field just as Apply does when it writes, because the value is
// boxed in the type found here.
const TypeDescriptor* FindMemberType(const TypeDescriptor& type, std::string_view member) {
    if (const PropertyDescriptor* property = FindSetter(type, member))
        return property->propertyType;
    const FieldDescriptor* field = type.FindField(member);
    return field ? field->fieldType : nullptr;
}

Vector4 NumbersOf(const AnimationKey& key) {
    // One number stands for all four, so a single 2 scales every axis alike.
    if (key.value.size() == 1)
        return Vector4(key.value.front());
    // Numbers that a key leaves out are 0, except the fourth, so a colour given by three numbers
    // is opaque.
    Vector4 numbers(0, 0, 0, 1);
    std::copy_n(key.value.begin(), std::min<std::size_t>(key.value.size(), 4), &numbers.x);
    return numbers;
}

} // namespace

void AnimationKey::Check() const {
    if (value.empty() || value.size() > 4)
        throw FormatError("a key's value is one to four numbers");
}

void AnimationKey::Describe(TypeBuilder<AnimationKey>& type) {
    type.Field("time", &AnimationKey::time)
        .Field("value", &AnimationKey::value)
        .Field("ease", &AnimationKey::ease)
        .Check(&AnimationKey::Check);
}

Vector4 AnimationTrack::Evaluate(float time) const {
    if (keys.empty())
        return {};
    // The first key later than the time. The key before it is therefore at or before the time, and
    // the divisor below is above zero even where two keys share a time. With linear easing and
    // keys of 10 at 0 and 20 at 2, a time of 0.5 gives a progress of 0.25 and a value of 12.5.
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationKey::time);
    // Outside the range of the keys, the nearest one holds.
    if (next == keys.begin() || next == keys.end())
        return NumbersOf(next == keys.begin() ? keys.front() : keys.back());
    const AnimationKey& last = next[-1];
    const float progress = Engine::Evaluate(next->ease, (time - last.time) / (next->time - last.time));
    return glm::mix(NumbersOf(last), NumbersOf(*next), progress);
}

void AnimationTrack::Apply(Ref<Transform> root, float time) const {
    const Ref<Transform> target = path.empty() ? root : root->Find(path);
    // A path that leads to no object under this root makes the track do nothing.
    if (!target)
        return;
    if (component.empty()) {
        if (const PlacementSetter setter = FindPlacementSetter(member))
            ((*target).*setter)(Evaluate(time));
        return;
    }
    const TypeDescriptor* type = Registry::FindType(component);
    const Value owner = type ? Value::Of(target->gameObject()->GetComponent(*type)) : Value();
    if (!owner)
        return;
    const Value value = Box(FindMemberType(*type, member), Evaluate(time));
    if (const PropertyDescriptor* property = FindSetter(*type, member))
        property->Write(owner, value);
    else if (const FieldDescriptor* field = type->FindField(member))
        field->Write(owner, value);
}

void AnimationTrack::Check() const {
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &AnimationKey::time))
        throw FormatError("a track needs keys, in the order of time");
    const TypeDescriptor* type = component.empty() ? nullptr : Registry::FindType(component);
    // Boxing zeros serves only to learn whether the member's type can be animated. An unknown
    // member has a null type, for which Box gives none.
    if (component.empty() ? !FindPlacementSetter(member) : !type || !Box(FindMemberType(*type, member), {}))
        throw FormatError(fmt::format("{} has no member \"{}\" that can be animated",
                                      component.empty() ? "an object" : component, member));
}

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
    type.Field("path", &AnimationTrack::path)
        .Field("component", &AnimationTrack::component)
        .Field("member", &AnimationTrack::member)
        .Field("keys", &AnimationTrack::keys)
        .Check(&AnimationTrack::Check);
}

void AnimationClip::Sample(Ref<Transform> root, double normalizedTime) const {
    // A looping clip keeps the fraction, so 2.25 becomes 0.25 and exactly 1 is the start again.
    // For others the clamp below holds the end. Whole rounds are taken off in double, before the
    // narrowing to float, so long play costs no precision.
    const auto share =
        static_cast<float>(loop ? normalizedTime - std::floor(normalizedTime) : normalizedTime);
    for (const AnimationTrack& track : tracks)
        track.Apply(root, Clamp01(share) * length);
}

void AnimationClip::Check() const {
    // Put this way, the test refuses NaN too. Animation divides by the length.
    if (!(length > 0))
        throw FormatError("a clip's length must be above 0");
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Attribute(AssetSource{.folder = "animations/clips"})
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("tracks", &AnimationClip::tracks)
        .Check(&AnimationClip::Check);
}

} // namespace Engine
