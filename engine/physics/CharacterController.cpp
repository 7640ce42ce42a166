/*
 * Turns the object's scaled dimensions into an upright world-space capsule, lets Physics::Move
 * slide it, and applies the resulting shift to the object.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {
namespace {
/// The cosine of the steepest slope that counts as ground.
constexpr float leastGroundNormal = 0.7f;
} // namespace

void CharacterController::Move(Vector3 motion) {
    Transform& body = *transform();
    const Vector3 scale = glm::abs(body.worldScale()), middle = body.TransformPoint(center);
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // Caps are taken off the half height: height 2 and radius 0.5 at scale 1 leave 0.5 each way.
    // The clamp keeps the ends from swapping when the radius exceeds it.
    const Vector3 halfAxis(0, std::max(0.f, height * scale.y * 0.5f - worldRadius), 0);

    const Physics::Slide slide =
        Physics::Move({middle - halfAxis, middle + halfAxis, worldRadius}, motion, &body);
    body.setPosition(body.position() + slide.moved);
    // Touching nothing gives a zero normal, which clears the flag.
    grounded_ = slide.normal.y >= leastGroundNormal;
}

void CharacterController::Describe(TypeBuilder<CharacterController>& type) {
    type.Field("center", &CharacterController::center)
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height);
}

} // namespace Engine
