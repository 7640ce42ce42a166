/*
 * Advances a body by one fixed step: gravity changes the velocity, the velocity moves the body
 * through Collide, and then the spin turns it. Contact alters the velocity only after the motion
 * was computed, so it takes effect in the next step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {
namespace {
/// The share of its speed that a body keeps over one fixed step on a surface.
constexpr float slip = 0.9f;
} // namespace

void Rigidbody::AddVelocityChange(Vector3 change) {
    if (!isKinematic)
        velocity += change;
}

void Rigidbody::OnFixedStep() {
    if (isKinematic)
        return;
    if (useGravity)
        velocity += Physics::gravity * Time::fixedDeltaTime;
    Transform& body = *transform();
    body.setPosition(body.position() + Collide(velocity * Time::fixedDeltaTime));
    if (const Vector3 axis = Normalized(angularVelocity); axis != Vector3()) {
        const float angle = glm::length(angularVelocity) * Time::fixedDeltaTime;
        // The turn is multiplied from the left, so its axis is in world space; normalizing stops
        // rounding errors from building up.
        body.setRotation(glm::normalize(glm::angleAxis(angle, axis) * body.rotation()));
    }
}

Vector3 Rigidbody::Collide(Vector3 motion) {
    const Ref<Collider> collider = GetComponent<Collider>();
    if (!collider || !collider->isActiveAndEnabled())
        return motion;
    const auto [center, extents] = collider->bounds();
    // Whatever its shape, the collider moves as a ball of its smallest half extent: bounds of 4 by
    // 1 by 4 give radius 0.5.
    const Capsule ball{center, center, std::min({extents.x, extents.y, extents.z})};
    const auto [moved, normal] = Physics::Move(ball, motion, transform());
    if (normal != Vector3()) {
        // Only speed into the surface is removed, so a body that is already leaving keeps its own.
        // Velocity (3, -2, 0) on normal (0, 1, 0) becomes (3, 0, 0), then (2.7, 0, 0) after slip.
        velocity = (velocity - normal * std::min(glm::dot(velocity, normal), 0.f)) * slip;
        angularVelocity *= slip;
    }
    return moved;
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("velocity", &Rigidbody::velocity)
        .Field("angularVelocity", &Rigidbody::angularVelocity)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic);
}

} // namespace Engine
