// Hit shapes: each shape against its points on and near its borders, as the searches of skills,
// splashes and triggers ask them.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "battle/units/Graph.h"

namespace graph_test {

namespace {

using game::Vector3;

// A point with the answer expected of the shape; the words in "what" show up only when the check
// fails.
struct PointCase {
    const char* what;
    Vector3 p;
    bool inside;
};

// The shape is asked through its base class, as a caller that does not know the kind of shape
// would ask it. The point is printed with its name because all cases fail on the same line.
void ExpectPoints(const game::Graph& graph, const std::vector<PointCase>& cases) {
    for (const PointCase& c : cases)
        EXPECT_EQ(graph.pointInGraph(c.p), c.inside) << c.what << " (" << c.p.x << ", " << c.p.y << ", " << c.p.z << ")";
}

// Each comparison with NaN is false, so a test written as "refuse if beyond the border" would let
// such a point in. The shapes have to refuse it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The rim counts as inside: (3, 4) is exactly 5 from the centre, while (3.1, 4) is about 5.06.
// Bottom and top count too, at -2 and 10 for this shape.
TEST(HitShapes, ACircularIsAnUprightCylinderFromTwoBelowToItsHeight) {
    ExpectPoints(game::Circular({0, 0, 0}, 5),
                 {
                     {"on the rim, below the top", {3, 9.9f, 4}, true},
                     {"just under the bottom", {3, -2.1f, 4}, false},
                     {"just beyond the rim", {3.1f, 0, 4}, false},
                     {"on the bottom", {0, -2, 0}, true},
                     {"on the top", {0, 10, 0}, true},
                     {"NaN", {kNaN, 0, 0}, false},
                     {"NaN height", {0, kNaN, 0}, false},
                 });
    // A height given by the caller is measured from the centre's own y: 1 + 3 = 4 is still inside
    // and 4.1 is not.
    ExpectPoints(game::Circular({10, 1, 10}, 2, 3),
                 {{"under its own height", {11, 4, 10}, true}, {"above it", {11, 4.1f, 10}, false}});
}

// An angle of 90 reaches 45 degrees to either side of the way. The point (1, 2) lies atan(1/2),
// about 26.6 degrees, off it and is in; (2, 1) lies about 63.4 degrees off and is out. The centre
// has no direction at all and still counts as inside.
TEST(HitShapes, AFanHoldsThePointsOfItsCircleWithinHalfItsAngle) {
    ExpectPoints(game::Fan({0, 0, 0}, 10, {0, 0, 1}, 90),
                 {
                     {"about 26.6 degrees", {1, 0, 2}, true},
                     {"about 63.4 degrees", {2, 0, 1}, false},
                     {"the centre", {0, 0, 0}, true},
                     {"straight ahead", {0, 0, 9}, true},
                     {"straight behind", {0, 0, -9}, false},
                     {"ahead beyond the radius", {0, 0, 10.5f}, false},
                     {"NaN", {kNaN, 0, 1}, false},
                 });
    // Straight behind a facing, where the cosine rounds to just below -1, is still behind.
    const Vector3 way(0.01f, 0, 0.02f);
    // This point is only about 0.07 from the centre, well within the radius, so nothing but the
    // angle can refuse it. An arc cosine of a value below -1 would be NaN.
    ExpectPoints(game::Fan({0, 0, 0}, 10, way, 90), {{"behind", way * (-9 * 0.37f), false}});
    // Without a way there is no angle to measure, and the fan becomes its full circle. The radius
    // still holds: 9 is in, 11 is out.
    ExpectPoints(game::Fan({0, 0, 0}, 10, {0, 0, 0}, 90),
                 {
                     {"zero way: behind", {0, 0, -9}, true},
                     {"zero way: beside", {9, 0, 0}, true},
                     {"zero way: beyond the radius", {0, 0, -11}, false},
                 });
}

TEST(HitShapes, ARectangleReachesItsLengthAlongForwardFromTheMiddleOfItsNearEdge) {
    const game::Rectangle rect({0, 0, 0}, 10, 4, {0, 0, 1});
    // The order is part of the check: near left, far left, far right, near right, as seen along
    // forward. The width of 4 gives 2 to each side.
    const std::vector<Vector3> corners = {{-2, 0, 0}, {-2, 0, 10}, {2, 0, 10}, {2, 0, 0}};
    ASSERT_EQ(rect.vertices.size(), 4u);
    for (size_t i = 0; i < corners.size(); ++i) {
        EXPECT_FLOAT_EQ(rect.vertices[i].x, corners[i].x) << i;
        EXPECT_FLOAT_EQ(rect.vertices[i].y, corners[i].y) << i;
        EXPECT_FLOAT_EQ(rect.vertices[i].z, corners[i].z) << i;
    }
    EXPECT_FLOAT_EQ(rect.leftBottomPos.x, -2);
    EXPECT_FLOAT_EQ(rect.rightHeadPos.z, 10);
    // The rectangle has no height limit, as the point at y = 50 shows. Its near edge belongs to it
    // and its far edge does not.
    ExpectPoints(rect, {
                           {"high above the middle", {0, 50, 5}, true},
                           {"beside it", {2.5f, 0, 5}, false},
                           {"on the near edge", {0, 0, 0}, true},
                           {"on the far edge", {0, 0, 10}, false},
                           {"behind it", {0, 0, -0.1f}, false},
                           {"NaN", {kNaN, 0, kNaN}, false},
                       });
    // Facing along +x: the corners turn with it.
    ExpectPoints(game::Rectangle({0, 0, 0}, 10, 4, {1, 0, 0}),
                 {{"ahead", {5, 0, 1}, true}, {"across", {1, 0, 5}, false}});
    // A rectangle without area holds nothing, not even its own origin, although the near edge of a
    // normal one is inside.
    ExpectPoints(game::Rectangle({0, 0, 0}, 10, 4, {0, 0, 0}), {{"zero forward", {0, 0, 0}, false}});
    ExpectPoints(game::Rectangle({0, 0, 0}, 0, 4, {0, 0, 1}), {{"zero length", {0, 0, 0}, false}});
    // Facing along x turns the collapsed edge onto the z axis, so both directions of a flat
    // rectangle are covered.
    ExpectPoints(game::Rectangle({0, 0, 0}, 0, 4, {1, 0, 0}), {{"zero length across", {0, 0, 0}, false}});
}

// With both first corners at y = 0 the band takes in 1.9 but neither 2.1 nor -0.6. On the ground
// the long edge is x + z = 10, so (6, 6) with its sum of 12 is beyond it.
TEST(HitShapes, ATriangleTakesItsHeightBandFromItsFirstTwoCorners) {
    ExpectPoints(game::Triangle3D({0, 0, 0}, {10, 0, 0}, {0, 0, 10}),
                 {
                     {"inside, near the top of the band", {1, 1.9f, 1}, true},
                     {"above the band", {1, 2.1f, 1}, false},
                     {"below the band", {1, -0.6f, 1}, false},
                     {"beyond the long edge", {6, 0, 6}, false},
                     {"on a corner", {0, 0, 0}, true},
                 });
    // The height of c does not count.
    ExpectPoints(game::Triangle3D({0, 0, 0}, {10, 0, 0}, {0, 5, 10}), {{"under c's height", {1, 3, 1}, false}});
    // The first two points make the line, the third names the wanted side and the fourth is
    // tested. A point on the line counts as on that side.
    EXPECT_TRUE(game::Triangle3D::sameSide({0, 0, 0}, {10, 0, 0}, {0, 0, 10}, {5, 0, 0}));   // on the line
    EXPECT_FALSE(game::Triangle3D::sameSide({0, 0, 0}, {10, 0, 0}, {0, 0, 10}, {5, 0, -1}));
}

}  // namespace

}  // namespace graph_test
