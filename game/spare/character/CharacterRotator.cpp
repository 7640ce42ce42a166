/*
 * Turns a transform at a constant speed towards a stored aim, which callers may change at any time
 * and the frames then follow.
 */
#include "game/spare/character/CharacterRotator.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Marlox {

void CharacterRotator::Rotate(Vector3 direction) {
    // A zero vector has no heading, so the earlier aim stays.
    if (Normalized(direction) != Vector3())
        _targetRotation = LookRotation(direction);
}

void CharacterRotator::RotateOffset(Vector2 delta) {
    _targetRotation *= FromEuler({0, delta.x * 0.5f, 0});
}

void CharacterRotator::Describe(TypeBuilder<CharacterRotator>& type) {
    type.Field("_transform", &CharacterRotator::_transform);
}

void CharacterRotator::OnFrame() {
    const Ref<Transform> turned = _transform ? _transform : transform();
    // A quaternion and its negative are the same rotation, so the sign is dropped.
    const float alignment = std::abs(glm::dot(turned->localRotation(), _targetRotation));
    // Close enough to snap, which also keeps `remaining` from being zero in the division below.
    if (alignment > 0.999999f)
        return turned->setLocalRotation(_targetRotation);
    const float remaining = glm::degrees(2 * std::acos(alignment));
    // With 90 degrees left and a frame of 0.02 s, the step is 7.2 degrees, a share of 0.08. The
    // cap prevents overshooting.
    const float share = std::min(1.f, RotationSpeed() * Time::deltaTime() / remaining);
    turned->setLocalRotation(glm::normalize(glm::slerp(turned->localRotation(), _targetRotation, share)));
}

} // namespace Marlox
