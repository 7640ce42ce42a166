#pragma once

#include "engine/core/Math.h"
#include "toolkit/foundation/Toolkit.h"

/// The parts of a matrix that scales, then rotates, then translates.
namespace OrvantaTools::MatrixUtils {

inline Vector3 ExtractPosition(const Matrix4x4& m) {
    return m[3];
}

inline Vector3 ExtractScale(const Matrix4x4& m) {
    return {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])};
}

inline Quaternion ExtractRotation(const Matrix4x4& m) {
    return LookRotation(m[2], m[1]);
}

} // namespace OrvantaTools::MatrixUtils
