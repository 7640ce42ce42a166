/*
 * Maps world points to the screen and back for both kinds of lens. The matrix and the point
 * conversions take the size of the view from `HalfViewAt`, so a change there moves what is drawn
 * and what is picked together.
 */
#include "engine/render/camera/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {

Ref<Camera> Camera::main() {
    // `std::ranges::max` needs at least one element, hence the check. Among equal depths the first
    // in the list wins.
    return allActive().empty() ? nullptr : std::ranges::max(allActive(), {}, &Camera::depth);
}

Matrix4x4 Camera::worldToClip() const {
    const Vector2 half = HalfViewAt(nearClipPlane);
    const Matrix4x4 projection =
        orthographic_ ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
                      : glm::frustum(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    // The world is moved by minus the position first and turned back second.
    return projection *
           glm::translate(glm::mat4_cast(glm::inverse(transform()->rotation())), -transform()->position());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 seen = glm::inverse(transform()->rotation()) * (world - transform()->position());
    // With a field of view of 60 degrees, half the height at depth 10 is 5.77, so a point 2.89 up
    // lands at 0.75. In perspective, depth 0 divides by zero and a point behind comes out
    // mirrored, so check z first.
    return {Vector2(seen) / HalfViewAt(seen.z) * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToViewportPoint(world) * Vector3(Screen::size(), 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 fromCenter = Vector2(screen) / Vector2(Screen::size()) * 2.f - 1.f;
    return transform()->position() +
           transform()->rotation() * Vector3(fromCenter * HalfViewAt(screen.z), screen.z);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen, nearClipPlane});
    // Going through two depths suits both lenses: orthographic rays come out parallel, perspective
    // ones spread.
    return {origin, Normalized(ScreenToWorldPoint({screen, farClipPlane}) - origin)};
}

Vector2 Camera::HalfViewAt(float distance) const {
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    const float height =
        orthographic_ ? orthographicSize_ : std::tan(glm::radians(fieldOfView_) * 0.5f) * distance;
    // With a minimum of 1 and an aspect of 0.5 the height doubles, which gives the width of a
    // square screen.
    return Vector2(aspect, 1) * height * std::max(1.f, minimumAspect / aspect);
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic_)
        .Field("orthographicSize", &Camera::orthographicSize_)
        .Field("fieldOfView", &Camera::fieldOfView_)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("minimumAspect", &Camera::minimumAspect)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("showsSkybox", &Camera::showsSkybox)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth);
}

} // namespace Engine
