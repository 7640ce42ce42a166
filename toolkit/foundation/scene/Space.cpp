/*
 * Measures bounds, nearness and visibility, and halts bodies.
 */
#include "toolkit/foundation/scene/Space.h"

#include "engine/render/renderers/Renderer.h"
#include "toolkit/foundation/math/NumberMath.h"

namespace OrvantaTools::Utils {

Bounds GetBoundsWithChildren(Ref<Transform> transform) {
    // Starts as a box of no size, which is also the result without renderers.
    Bounds box{transform->position(), {}};
    for (const Ref<Renderer> renderer : transform->GetComponentsInChildren<Renderer>())
        box.Encapsulate(renderer->bounds());
    return box;
}

bool Contains(Ref<Collider> collider, Vector3 pt, float eps) {
    // The gap is zero for a point inside. Squares are compared: with `eps` 0.5, a gap of 0.4
    // passes as 0.16 < 0.25.
    const Vector3 gap = collider->ClosestPoint(pt) - pt;
    return glm::dot(gap, gap) < Sqr(eps);
}

bool IsInsideScreen(Vector3 pos, Ref<Camera> cam) {
    const Vector3 point = (cam ? cam : Camera::main())->WorldToViewportPoint(pos);
    return InRange(point.x, 0, 1) && InRange(point.y, 0, 1);
}

void Stop(Ref<Rigidbody> body) {
    body->velocity = body->angularVelocity = Vector3(0);
}

} // namespace OrvantaTools::Utils
