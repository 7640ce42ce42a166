/*
 * Checks geometry helpers, matrix decomposition and the gizmo line on inputs whose results can be
 * worked out by hand.
 */
#include "engine/gizmos/Gizmos.h"
#include "toolkit/foundation/drawing/GizmosUtils.h"
#include "toolkit/foundation/math/GeometryUtils.h"
#include "toolkit/foundation/math/MatrixUtils.h"

#include <gmock/gmock.h>

namespace OrvantaTools {
namespace {

using namespace GeometryUtils;

// Converting to Vector3 drops the w of a Vector4, so transformed points can be matched directly.
MATCHER_P(IsAt, expected, "") {
    return glm::distance(Vector3(arg), expected) < 1e-4f;
}

TEST(GeometryUtils, MeasuresToLinesAndSegments) {
    EXPECT_EQ(CalcDistSqrToLine({2, 1, 0}, {}, {1, 0, 0}), 1);
    // The nearest point of the segment is its end (1, 0, 0), giving 1 + 1 = 2, while the endless
    // line passes at distance 1. A segment without length gives NaN.
    EXPECT_EQ(CalcDistSqrToSegment({2, 1, 0}, {}, {1, 0, 0}), 2);
    EXPECT_THAT(CalcDistSqrToSegment({2, 1, 0}, {}, {}), testing::IsNan());
    EXPECT_EQ(Project({3, 4, 0}, {0, 2, 0}), Vector3(0, 4, 0));
}

TEST(GeometryUtils, PullsAPointOntoTheBorderOfARectangle) {
    // The point is pulled along the ray to the centre, not to the nearest border point: (4, 1)
    // shrinks by 4 to (1, 0.25). Points inside stay put, the centre included.
    const std::pair<Vector2, Vector2> cases[] = {
        {{4, 1}, {1, 0.25f}}, {{0, -4}, {0, -1}}, {{0.5f, 0.5f}, {0.5f, 0.5f}}, {{0, 0}, {0, 0}}};
    for (const auto& [point, closest] : cases)
        EXPECT_EQ(GetClosestPtFromPtToSquare(point, {}, {2, 2}), closest);
}

TEST(MatrixUtils, TakesAMatrixApart) {
    const Matrix4x4 matrix = glm::translate(Matrix4x4(1), {1, 2, 3}) *
                             glm::mat4_cast(FromEuler({20, 30, 40})) * glm::scale(Matrix4x4(1), {2, 3, 4});
    EXPECT_THAT(MatrixUtils::ExtractPosition(matrix), IsAt(Vector3(1, 2, 3)));
    EXPECT_THAT(MatrixUtils::ExtractScale(matrix), IsAt(Vector3(2, 3, 4)));
    EXPECT_THAT(ToEuler(MatrixUtils::ExtractRotation(matrix)), IsAt(Vector3(20, 30, 40)));
}

TEST(GizmosUtils, ALineIsABarFromPointToPoint) {
    const Object tool;
    Gizmo bar;
    Gizmos::Drawn().Subscribe(&tool, [&](const Gizmo& gizmo) { bar = gizmo; });
    GizmosUtils::DrawLine({1, 0, 0}, {4, 4, 0}, 0.5f, Color::red);
    // The offset (3, 4, 0) has length 5, which becomes the z size, so local z = 2.5 must land on
    // the end point.
    EXPECT_EQ(bar.size, Vector3(0.5f, 0.5f, 5));
    EXPECT_THAT(bar.matrix * Vector4(0, 0, 2.5f, 1), IsAt(Vector3(4, 4, 0)));
    // The event is shared by the whole process, and its handler refers to a local of this test.
    Gizmos::Drawn().Clear();
}

} // namespace
} // namespace OrvantaTools
