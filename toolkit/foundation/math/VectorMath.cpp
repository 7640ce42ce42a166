#include "toolkit/foundation/math/VectorMath.h"

namespace OrvantaTools::Utils {

Vector3 GetPerpendicular(Vector3 dir) {
    const Vector3 acrossUp(-dir.z, 0, dir.x);
    const Vector3 acrossForward(dir.y, -dir.x, 0);
    return glm::dot(acrossUp, acrossUp) > glm::dot(acrossForward, acrossForward) ? acrossUp : acrossForward;
}

Vector3 RemoveSmallComponents(Vector3 v, float eps) {
    return {ZeroIfSmaller(v.x, eps), ZeroIfSmaller(v.y, eps), ZeroIfSmaller(v.z, eps)};
}

bool IsSane(Vector2 v) {
    return IsSane(v.x) && IsSane(v.y);
}

bool IsSane(Vector3 v) {
    return IsSane(XY(v)) && IsSane(v.z);
}

bool IsSane(Quaternion v) {
    return IsSane(Vector3(v.x, v.y, v.z)) && IsSane(v.w);
}

Vector3 Rotate(Vector3 v, Quaternion rotation) {
    return rotation * v;
}

Vector2 Rotate(Vector2 v, float degrees) {
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

Vector2 Rotate90(Vector2 v) {
    return {-v.y, v.x};
}

} // namespace OrvantaTools::Utils
