/*
 * Pins the edge cases of scalar and vector helpers: rounding, overflow, NaN, crossed bounds and
 * values right on a threshold.
 */
#include "toolkit/foundation/math/VectorMath.h"

#include <gmock/gmock.h>

#include <climits>

namespace OrvantaTools::Utils {
namespace {

TEST(NumberMath, RoundsHalvesToEvenAndSaturates) {
    // Finite values out of range stop at the nearest int limit, but positive infinity gives
    // INT_MIN and NaN gives 0.
    const std::pair<double, int> cases[] = {{2.5, 2},         {3.5, 4},    {-2.5, -2},
                                            {-3.5, -4},       {1.4999, 1}, {1e12, INT_MAX},
                                            {-1e12, INT_MIN}, {NAN, 0},    {INFINITY, INT_MIN}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_EQ(Pow(2, 10), 1024);
    EXPECT_EQ(Pow(2, -1), 0);
    EXPECT_EQ(Pow(2, 31), INT_MAX);
    // 10^39 is beyond the range of a float, and the result matches that of INFINITY above, not
    // INT_MAX.
    EXPECT_EQ(Pow(10, 39), INT_MIN);
}

TEST(NumberMath, HandlesTheEdgesOfItsRanges) {
    // A negative exponent gives 1, not 1/8.
    EXPECT_EQ(PowerInt(2.f, -3), 1);
    EXPECT_EQ(PowerInt(0.5, 3), 0.125);
    EXPECT_EQ(Frac(-0.25f), 0.75f);
    EXPECT_FALSE(Between(5, 5, 10, false));
    // The bounds may come in either order here, whereas Clamp below lets the upper one win when
    // they cross.
    EXPECT_TRUE(Between(5, 5, 1));
    EXPECT_FALSE(InRange(NAN, 0, 1));
    EXPECT_EQ(Sign(-0.f), 0);
    EXPECT_EQ(Sign(NAN), -1);
    EXPECT_EQ(Clamp(0.5, 2, 1), 1);
    EXPECT_TRUE(std::isnan(Clamp(0.5, NAN, 1)));
    EXPECT_EQ(Lerp(10, 20, 1.5), 20);
    EXPECT_FLOAT_EQ(SigmoidInverse(Sigmoid(1.5f)), 1.5f);
    EXPECT_EQ(SigmoidInverse(0), -INFINITY);
}

TEST(NumberMath, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_EQ(MoveTowards(9, 10, 3), 10);
    EXPECT_EQ(MoveTowards(10, 0, 3), 7);
    // A negative step moves away from the target.
    EXPECT_EQ(MoveTowards(0, 10, -3), -3);
}

TEST(VectorMath, TurnsAndLimitsVectors) {
    EXPECT_EQ(GetPerpendicular({0, 1, 0}), Vector3(1, 0, 0));
    EXPECT_EQ(GetPerpendicular({1, 0, 0}), Vector3(0, -1, 0));
    // Turning within the xy plane would leave nothing of a vector along z, so it gets an answer of
    // its own, with its length kept.
    EXPECT_EQ(GetPerpendicular({0, 0, 2}), Vector3(-2, 0, 0));
    EXPECT_LT(glm::distance(Rotate(Vector2(1, 2), 90), Rotate90({1, 2})), 1e-6f);
    EXPECT_EQ(Clamp(Vector3(-1, 0.5f, 7), {0, 0, 0}, {1, 1, 1}), Vector3(0, 0.5f, 1));
    // Sizes are compared without sign, and a component equal to the threshold stays.
    EXPECT_EQ(RemoveSmallComponents({0.1f, -0.05f, -2}, 0.1f), Vector3(0.1f, 0, -2));
    EXPECT_TRUE(IsSane(Quaternion()));
    EXPECT_FALSE(IsSane(Vector3(0, 0, INFINITY)));
}

} // namespace
} // namespace OrvantaTools::Utils
