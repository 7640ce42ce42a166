/*
 * Computes projections and squared distances from dot products. The distance functions first find
 * the parameter of the projection along the line, then measure to the point at that parameter; no
 * square root is taken.
 */
#include "toolkit/foundation/math/GeometryUtils.h"

#include "toolkit/foundation/math/NumberMath.h"

#include <algorithm>

namespace OrvantaTools::GeometryUtils {
namespace {

float DistSqrToPointOnLine(Vector3 pt, Vector3 from, Vector3 to, float t) {
    const Vector3 offset = from + (to - from) * t - pt;
    return glm::dot(offset, offset);
}

} // namespace

float GetProjectionBarycentric(Vector3 pt, Vector3 linePt1, Vector3 linePt2) {
    const Vector3 direction = linePt2 - linePt1;
    return glm::dot(pt - linePt1, direction) / glm::dot(direction, direction);
}

float CalcDistSqrToLine(Vector3 pt, Vector3 linePt1, Vector3 linePt2) {
    return DistSqrToPointOnLine(pt, linePt1, linePt2, GetProjectionBarycentric(pt, linePt1, linePt2));
}

float CalcDistSqrToSegment(Vector3 pt, Vector3 segmPt1, Vector3 segmPt2) {
    // A projection beyond an end moves to that end: for a segment from x = 0 to 4 and a point at x
    // = 6 on the same line, 1.5 becomes 1 and the result is 4.
    const float t = std::clamp(GetProjectionBarycentric(pt, segmPt1, segmPt2), 0.f, 1.f);
    return DistSqrToPointOnLine(pt, segmPt1, segmPt2, t);
}

Vector3 Project(Vector3 vector, Vector3 projectOn) {
    return projectOn * glm::dot(vector, projectOn) / glm::dot(projectOn, projectOn);
}

Vector2 GetClosestPtFromPtToSquare(Vector2 pt, Vector2 squareCenter, Vector2 squareSize) {
    const Vector2 ratios = squareSize * 0.5f / glm::abs(pt - squareCenter);
    float share = 1;
    // The smaller ratio belongs to the side that is met first: an offset of (4, 1) with half size
    // (1, 1) gives 0.25 and 1, hence (1, 0.25). A zero offset divides to infinity and is skipped.
    for (const float ratio : {ratios.x, ratios.y})
        if (Utils::IsSane(ratio))
            share = std::min(share, ratio);
    return squareCenter + (pt - squareCenter) * share;
}

} // namespace OrvantaTools::GeometryUtils
