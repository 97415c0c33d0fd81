// Engine maths against known results: the left-handed axes, the Z-X-Y Euler order, rounding
// half to even, the clamped interpolations and the matrix conventions game code relies on.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/engine/Math.h"

namespace math_test {

using namespace engine;

namespace {

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
    // The tolerance bounds the length of the difference, not each axis, so small errors add up:
    // 6e-5 on all three axes is about 1.04e-4 long and fails the default 1e-4.
    if ((actual - expected).magnitude() <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation (q and -q are the same rotation).
::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations,
    // so 0.99999 accepts about half a degree of difference. fabs makes q and -q compare equal.
    // Nothing is normalized here, so a quaternion that isn't unit length would distort the result.
    if (std::fabs(Quaternion::Dot(a, b)) > 0.99999f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs ("
                                         << b.x << ", " << b.y << ", " << b.z << ", " << b.w << ")";
}

// Angles compared modulo 360.
::testing::AssertionResult SameAngles(const Vector3& a, const Vector3& b, float tol = 2e-3f) {
    for (int i = 0; i < 3; ++i) {
        // DeltaAngle takes the short way round, so 359.999 against 0 counts as 0.001 apart rather
        // than almost 360.
        if (std::fabs(Mathf::DeltaAngle(a[i], b[i])) > tol)
            return ::testing::AssertionFailure() << "axis " << i << ": " << a[i] << " vs " << b[i];
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(Mathf, RoundsHalvesToEvenAndSaturatesIntegerConversions) {
    // The halves tell the rounding modes apart: -2.5 goes to -2 when rounded to even, -3 by floor
    // and -2 by ceil, while 2.4 and 2.6 check the ordinary cases.
    struct Case { float in; float rounded; int roundInt, floorInt, ceilInt; };
    const Case cases[] = {
        {0.5f, 0, 0, 0, 1},   {1.5f, 2, 2, 1, 2},     {2.5f, 2, 2, 2, 3},    {-0.5f, 0, 0, -1, 0},
        {-1.5f, -2, -2, -2, -1}, {-2.5f, -2, -2, -3, -2}, {2.4f, 2, 2, 2, 3}, {2.6f, 3, 3, 2, 3},
        {7.0f, 7, 7, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // EXPECT_EQ compares with ==, so a negative zero from rounding -0.5 still matches the 0 in
        // the table.
        EXPECT_EQ(Mathf::Round(c.in), c.rounded);
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.roundInt);
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floorInt);
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceilInt);
    }
    // 3e9 is above INT_MAX (2147483647), and a plain cast of an out-of-range float to int is
    // undefined in C++. The conversion has to limit the value first, and NaN, which has no nearest
    // integer, becomes 0.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-3e9f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
    // Truncation drops the fraction towards zero, so -2.9 gives -2 where FloorToInt would give -3.
    EXPECT_EQ(Mathf::ToIntTruncated(-2.9f), -2);
    EXPECT_EQ(Mathf::ToIntTruncated(Mathf::Infinity), INT_MAX);
}

TEST(Mathf, AnglesWrapTheShortWayRound) {
    struct Case { float a, b, delta; };
    // The delta is b minus a brought into the range above -180 up to and including 180. 10 to 350
    // is 340, less a turn is -20; 0 to 540 is 540, less a turn is 180, which stays positive; 720
    // to 30 is -690, plus two turns is 30.
    const Case cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 540, 180}, {0, -90, -90}, {720, 30, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " -> " << c.b);
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.delta);
    }
    // The result carries on from the start angle and isn't wrapped: 350 plus half of the 20 degree
    // delta is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 2.0f), -10);  // t clamped
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // Repeat wraps downwards for negative input, where std::fmod would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
    EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10);
    // With length 2 the full cycle is 4 long: 2.5 is 0.5 past the turning point, so it comes back
    // to 1.5, and 5 wraps to 1 on the way up.
    EXPECT_FLOAT_EQ(Mathf::PingPong(2.5f, 2), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
}

TEST(Mathf, InterpolationsClampAndStepsStopAtTheTarget) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, -1), 10);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 3), 20);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, 2), 30);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1);
    // With equal ends the formula would divide by zero, so the answer is fixed at 0 whatever the
    // value.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 10, 30), 0);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    // A step of 3 is longer than the remaining 2, so it lands on the target instead of passing it.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 2, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.5f), 0);
    // Zero counts as positive, so Sign yields 1 here and not 0.
    EXPECT_FLOAT_EQ(Mathf::Sign(0), 1);
    EXPECT_FLOAT_EQ(Mathf::Sign(-0.1f), -1);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    // Near 1 the next float is about 1.2e-7 away, which must pass, while a gap of 1e-5 must not.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // A tolerance purely proportional to the values would shrink below the difference itself here,
    // so an absolute minimum is needed near zero.
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_EQ(Mathf::NextPowerOfTwo(5), 8);
    // An exact power of two is returned unchanged, not doubled.
    EXPECT_EQ(Mathf::NextPowerOfTwo(8), 8);
    // 5 is 1 away from 4 and 3 away from 8, so the nearer power lies below.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(5), 4);
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    // Zero needs its own check, because the usual bit test n & (n - 1) gives 0 for it as well.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
}

TEST(Mathf, SmoothDampConvergesWithoutOvershootAndHonoursMaxSpeed) {
    float v = 0, velocity = 0;
    for (int i = 0; i < 500; ++i) {
        // velocity carries the motion from one step to the next, so the same variable must be
        // passed back each time. 500 steps of 0.02 make 10 seconds, over 33 smoothing times, which
        // is ample to settle.
        v = Mathf::SmoothDamp(v, 10, velocity, 0.3f, Mathf::Infinity, 0.02f);
        // ASSERT ends the test at the first overshoot instead of repeating the failure for the
        // remaining steps.
        ASSERT_LE(v, 10.0f);
    }
    EXPECT_NEAR(v, 10, 1e-3f);
    float slow = 0, slowVelocity = 0;
    float next = Mathf::SmoothDamp(slow, 100, slowVelocity, 1.0f, 1.0f, 0.1f);
    // At a top speed of 1 unit per second, a step of 0.1 seconds can cover at most 0.1; the extra
    // 1e-5 allows for float rounding. The next check makes sure the limit doesn't stop the motion
    // altogether.
    EXPECT_LE(next, 0.1f + 1e-5f);
    EXPECT_GT(next, 0.0f);
    Vector3 p, pv;
    for (int i = 0; i < 500; ++i) p = Vector3::SmoothDamp(p, Vector3(3, 0, 4), pv, 0.3f, Mathf::Infinity, 0.02f);
    EXPECT_TRUE(Near(p, Vector3(3, 0, 4), 1e-3f));
}

TEST(Vector3, LeftHandedAxesAndBasicOperations) {
    // The cross formula gives (0, 0, 1) for x times y, so this fixes forward as +z, and the next
    // line checks the cyclic order y times z.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).magnitude(), 5);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5);
    // EXPECT_EQ goes through Vector3's operator==, which tolerates tiny differences, so the
    // rounding of 0.6 and 0.8 doesn't matter.
    EXPECT_EQ(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f));
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);  // too short to have a direction
    EXPECT_EQ(Vector3(1, 2, 3) * 2.0f - Vector3(1, 1, 1) / 2.0f, Vector3(1.5f, 3.5f, 5.5f));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    // The target direction need not be unit length: the dot product is 10, divided by the squared
    // length 25 and multiplied by 5 gives 2.
    EXPECT_EQ(Vector3::Project(Vector3(2, 3, 0), Vector3(5, 0, 0)), Vector3(2, 0, 0));
    // The reflection is v - 2 * dot(v, n) * n: the dot product is -1, so 2 is added to y and -1
    // becomes 1.
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2));
    Vector3 v(1, 2, 3);
    // The index operator has to return a reference into the vector, or this write would not reach
    // z.
    v[2] = 9;
    EXPECT_FLOAT_EQ(v.z, 9);
}

TEST(Vector3, EqualityToleratesDistancesBelowOneHundredThousandth) {
    // The two offsets sit on either side of the 1e-5 limit: 5e-6 still counts as equal, 2e-5
    // doesn't.
    EXPECT_TRUE(Vector3(1, 0, 0) == Vector3(1 + 5e-6f, 0, 0));
    EXPECT_FALSE(Vector3(1, 0, 0) == Vector3(1 + 2e-5f, 0, 0));
    EXPECT_TRUE(Vector2(1, 1) != Vector2(1, 1.001f));
    EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4 + 1e-6f));
}

TEST(Vector3, AnglesLerpsAndSteps) {
    struct Case { Vector3 from, to; float degrees; };
    // The zero vector has no direction, and dividing by its length would give NaN. The expected
    // answer is 90, the angle whose cosine is 0.
    const Case cases[] = {{Vector3::right, Vector3::up, 90},
                          {Vector3::right, Vector3(1, 1, 0), 45},
                          {Vector3::forward, Vector3::back, 180},
                          {Vector3::zero, Vector3::up, 90}};
    for (const Case& c : cases) EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-3f);
    EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3(10, 0, 0), 0.3f), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3(10, 0, 0), 1.5f), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3(10, 0, 0), 1.5f), Vector3(15, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(0, 0, 10), 4), Vector3(0, 0, 4));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(0, 0, 1), 4), Vector3(0, 0, 1));
    // Slerp blends direction and length separately: halfway between right and forward is 45
    // degrees, and lengths 1 and 3 average to 2. A straight lerp would give (0.5, 0, 1.5) instead.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::forward * 3.0f, 0.5f),
                     Vector3(1, 0, 1).normalized() * 2.0f));
    // The step limit is in radians, so PI / 4 covers half of the 90 degrees; the final 0 allows no
    // change in length.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::right, Vector3::forward, Mathf::PI / 4, 0),
                     Vector3(1, 0, 1).normalized()));
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::up, Vector2::right), 90);
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    struct Case { Vector3 euler, input, expected; };
    // Rows with a single angle fix the direction of each turn, and those with two fix the order.
    // For (90, 90, 0), turning right about y first would give back, which x would then lift to up
    // rather than the expected back.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},   // yaw right
        {{90, 0, 0}, Vector3::forward, Vector3::down},    // pitch down
        {{0, 0, 90}, Vector3::right, Vector3::up},        // roll
        {{90, 90, 0}, Vector3::right, Vector3::back},     // x leaves right alone, then y turns it back
        {{90, 90, 0}, Vector3::forward, Vector3::down},
        {{0, 90, 90}, Vector3::right, Vector3::up},       // z first: right -> up, y keeps up
        {{90, 0, 90}, Vector3::right, Vector3::forward},  // z: right -> up, x: up -> forward
        {{0, 180, 0}, Vector3::forward, Vector3::back},
        {{0, -90, 0}, Vector3::forward, Vector3::left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
    }
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case { Vector3 in, out; };
    // Several triples can describe one rotation, so out isn't always in modulo 360. At pitch 90
    // only yaw minus roll matters: 30 - 40 = -10, reported as 350. At pitch -90 it is yaw plus
    // roll: 30 + 40 = 70.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{0, 270, 0}, {0, 270, 0}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{300, 45, 120}, {300, 45, 120}},
        {{89, 10, 10}, {89, 10, 10}},
        {{100, 0, 0}, {80, 180, 180}},     // pitch beyond the pole comes back flipped
        {{0, 0, 0}, {0, 0, 0}},
        {{90, 30, 40}, {90, 350, 0}},      // at the pole the roll folds into the yaw
        {{-90, 30, 40}, {270, 70, 0}},
        {{0, 400, 0}, {0, 40, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.in.x << ", " << c.in.y << ", " << c.in.z);
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 e = q.eulerAngles();
        EXPECT_TRUE(SameAngles(e, c.out));
        for (int i = 0; i < 3; ++i) {
            // SameAngles ignores whole turns, so the range needs its own check: -30 or 360 would
            // pass there but not here.
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        // Even where the angles differ from the input, building a rotation from them must lead
        // back to q.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
    }
}

TEST(Quaternion, AngleAxisInverseAngleAndComposition) {
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::up), Quaternion::Euler(0, 90, 0)));
    // The axis is normalized first, so a length of 5 doesn't change the 30 degree turn. A zero
    // axis can't be normalized and gives the identity.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30, Vector3(0, 5, 0)), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity));
    Quaternion q = Quaternion::Euler(20, 50, 70);
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3)));
    // (a * b) applies b first.
    Quaternion yaw = Quaternion::Euler(0, 90, 0), pitch = Quaternion::Euler(90, 0, 0);
    // The pitch runs first and sends forward to down, which the yaw leaves alone. In the other
    // order the yaw sends forward to right, which the pitch leaves alone.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward, Vector3::down));
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::forward, Vector3::right));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, yaw), 90, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(yaw, yaw), 0, 1e-4f);
    // Taking the arc cosine of a float dot product is too coarse for such a small angle:
    // neighbouring floats just below 1 stand for about 0.040 and 0.056 degrees, both outside the
    // 0.001 tolerance around 0.05.
    EXPECT_NEAR(Quaternion::Angle(yaw, Quaternion::Euler(0, 90.05f, 0)), 0.05f, 1e-3f);
    float angle;
    Vector3 axis;
    // angle and axis are outputs, left without a useful value until this call fills them.
    Quaternion::AngleAxis(60, Vector3::forward).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::forward));
    EXPECT_TRUE(Quaternion::identity == Quaternion(0, 0, 0, 1));
    EXPECT_TRUE(Quaternion::identity != yaw);
}

TEST(Quaternion, LookAndFromToRotations) {
    struct Case { Vector3 forward, up; Vector3 euler; };
    // (1, 0, 1) isn't unit length, so the forward direction has to be normalized. In the last row
    // the up hint alone causes the roll: 270 about z turns up to right.
    const Case cases[] = {
        {Vector3::forward, Vector3::up, {0, 0, 0}},
        {Vector3::right, Vector3::up, {0, 90, 0}},
        {Vector3::back, Vector3::up, {0, 180, 0}},
        {Vector3(1, 0, 1), Vector3::up, {0, 45, 0}},
        {Vector3::down, Vector3::forward, {90, 0, 0}},
        {Vector3::forward, Vector3::right, {0, 0, 270}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        EXPECT_TRUE(SameRotation(Quaternion::LookRotation(c.forward, c.up), Quaternion::Euler(c.euler)));
    }
    // Degenerate inputs: zero forward, forward along up.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
    // With forward parallel to up, their cross product is zero and the roll is undetermined, so
    // only the forward direction is checked.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up));

    // Opposite vectors also have a zero cross product, so a perpendicular axis must be chosen.
    // Many are valid, which is why the loop checks where the vector lands and not the quaternion
    // itself.
    const Vector3 pairs[][2] = {{Vector3::forward, Vector3::right},
                                {Vector3(1, 2, 3), Vector3(-3, 1, 0.5f)},
                                {Vector3::up, Vector3::down},
                                {Vector3::right, Vector3::left}};
    for (auto& p : pairs) {
        Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
        // A rotation keeps length, and the second pair has different lengths, so both sides are
        // normalized before comparing.
        EXPECT_TRUE(Near(q * p[0].normalized(), p[1].normalized()));
    }
}

TEST(Quaternion, SlerpAndLerpClampAndTakeTheShortWay) {
    Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    // Without the clamp, t = 2 continues the turn past b, from 90 to 180 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    // At the midpoint a normalized lerp agrees with slerp by symmetry; at other values of t the
    // two would drift apart.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // The dot product of a and negB is negative, so one of them must be negated before blending.
    // Otherwise the halfway point would lie on the long way round, at yaw 225 instead of 45.
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};  // same rotation, other hemisphere
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    // The step limit here is in degrees, unlike the radians of Vector3::RotateTowards.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 300), b));
}

TEST(Matrix4x4, TRSTransformsPointsAndItsInverseUndoesIt) {
    Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), Vector3(2, 2, 2));
    // Column-major: the translation is the last column, flat indices 12..14.
    EXPECT_FLOAT_EQ(m[12], 1);
    EXPECT_FLOAT_EQ(m[13], 2);
    // Row 2, column 3 is flat index 2 + 3 * 4 = 14, the z of the translation.
    EXPECT_FLOAT_EQ(m(2, 3), 3);
    EXPECT_EQ(Vector3(m.GetColumn(3)), Vector3(1, 2, 3));
    // Scale, rotation and translation apply in that order: right becomes (2, 0, 0), the yaw turns
    // it to (0, 0, -2), and adding (1, 2, 3) gives (1, 2, 1). MultiplyVector below leaves out the
    // last step.
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::right), Vector3(1, 2, 1)));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::right), Vector3(1, 2, 1)));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::right), Vector3(0, 0, -2)));
    Matrix4x4 inv = m.inverse();
    EXPECT_TRUE(Near(inv.MultiplyPoint(Vector3(1, 2, 1)), Vector3::right));
    Matrix4x4 product = inv * m;
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(product[i], Matrix4x4::identity[i], 1e-5f) << i;
    // The scale contributes 2 * 2 * 2 = 8; rotation multiplies the determinant by 1 and
    // translation doesn't affect it.
    EXPECT_NEAR(m.determinant(), 8, 1e-4f);
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
    EXPECT_EQ(Matrix4x4::Scale(Vector3(0, 1, 1)).inverse(), Matrix4x4::zero);  // singular
    // The right-hand matrix applies first: right rolls to up and then moves to (5, 1, 0). Swapped,
    // the point would move to (6, 0, 0) and roll to (0, 6, 0).
    Matrix4x4 t = Matrix4x4::Translate(Vector3(5, 0, 0)) * Matrix4x4::Rotate(Quaternion::Euler(0, 0, 90));
    EXPECT_TRUE(Near(t.MultiplyPoint(Vector3::right), Vector3(5, 1, 0)));
    EXPECT_TRUE(Near(Vector3(m * Vector4(1, 0, 0, 1)), Vector3(1, 2, 1)));
    EXPECT_FLOAT_EQ(m.transpose()(3, 0), 1);
}


// A matrix written row by row, as on paper (the memory order is column by column).
Matrix4x4 FromRows(const float (&rows)[4][4]) {
    // The loops write all sixteen cells, so the default contents of m don't matter. The (row,
    // column) accessor does the conversion to column-major storage.
    Matrix4x4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m(r, c) = rows[r][c];
    return m;
}

TEST(Matrix4x4, ProductsInversesAndSingularMatricesMatchHandWorkedValues) {
    // Neither matrix is symmetric, so a row/column mix-up in the product or the cofactors shows.
    const Matrix4x4 a = FromRows({{2, 0, 1, 0}, {1, 1, 0, 0}, {0, 0, 1, 1}, {0, 1, 0, 2}});
    const Matrix4x4 b = FromRows({{1, 2, 3, 4}, {0, 1, 0, 0}, {0, 0, 2, 0}, {1, 0, 0, 1}});
    // Row i of a times column j of b, worked out by hand; exact in floats.
    EXPECT_EQ(a * b, FromRows({{2, 4, 8, 8}, {1, 3, 3, 4}, {1, 0, 2, 1}, {2, 1, 0, 2}}));
    // The reversed product has different values, so swapped operands can't go unnoticed. Its top
    // right cell is 1*0 + 2*0 + 3*1 + 4*2 = 11.
    EXPECT_EQ(b * a, FromRows({{4, 6, 4, 11}, {1, 1, 0, 0}, {0, 0, 2, 2}, {2, 1, 1, 2}}));
    EXPECT_EQ(a * Matrix4x4::identity, a);
    EXPECT_EQ(a.transpose()(0, 1), 1.0f);
    EXPECT_EQ(a[1], 1.0f);  // flat index 1 is row 1, column 0
    EXPECT_EQ(a * Vector4(1, 2, 3, 4), Vector4(5, 3, 7, 10));

    // det a = 3; the inverse is the adjugate over 3.
    EXPECT_NEAR(a.determinant(), 3, 1e-5f);
    // Kept as whole numbers and divided by the determinant at the comparison, since thirds aren't
    // exact in floats. Row 0 of a times the first column gives 4 - 1 = 3, which is 1 after the
    // division.
    const float thirds[4][4] = {{2, -1, -2, 1}, {-2, 4, 2, -1}, {-1, 2, 4, -2}, {1, -2, -1, 2}};
    const Matrix4x4 inv = a.inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(inv(r, c), thirds[r][c] / 3.0f, 1e-6f) << r << "," << c;
    EXPECT_EQ(Matrix4x4::Inverse(a), inv);
    // An affine matrix: the inverse undoes the scale, then the translation.
    const Matrix4x4 affine = FromRows({{2, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 4, 3}, {0, 0, 0, 1}});
    // The inverse translation is the negated one divided by the scale: -1 / 2 = -0.5, -2 / 1 = -2
    // and -3 / 4 = -0.75.
    EXPECT_EQ(affine.inverse(), FromRows({{0.5f, 0, 0, -0.5f}, {0, 1, 0, -2}, {0, 0, 0.25f, -0.75f}, {0, 0, 0, 1}}));

    // Singular: the last row is the sum of the first two, so no inverse (the zero matrix).
    const Matrix4x4 singular = FromRows({{1, 2, 3, 4}, {0, 1, 1, 0}, {2, 0, 1, 5}, {1, 3, 4, 4}});
    EXPECT_EQ(singular.determinant(), 0.0f);
    EXPECT_EQ(singular.inverse(), Matrix4x4::zero);
    EXPECT_EQ(Matrix4x4::zero.inverse(), Matrix4x4::zero);
    // Not a number anywhere gives no inverse either.
    Matrix4x4 broken = a;
    // A determinant that is NaN is not equal to 0, so a test for zero alone would let it through
    // and fill the inverse with NaN.
    broken(2, 1) = std::nanf("");
    EXPECT_EQ(broken.inverse(), Matrix4x4::zero);
}
TEST(Matrix4x4, ProjectionsMapTheClipPlanes) {
    Matrix4x4 p = Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000);
    // The projection looks down -z, opposite to Vector3::forward, hence the negative distances.
    // The near plane maps to -1 and the far plane to 1, after MultiplyPoint has divided by w.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -0.3f)).z, -1, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -1000)).z, 1, 1e-3f);
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0, 10);
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(4, 3, -10)), Vector3(1, 1, 1)));
}

TEST(Color, ConversionsTruncateAndClamp) {
    // 0.5 * 255 is 127.5 and is cut to 127, not rounded to 128. The -1 and 2 are clamped to 0 and
    // 255.
    Color32 c32 = Color(1, 0.5f, -1, 2);
    EXPECT_EQ(c32, Color32(255, 127, 0, 255));
    Color c = Color32(255, 0, 51, 255);
    EXPECT_EQ(c, Color(1, 0, 0.2f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 7), Color::white);
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f), Color32(127, 127, 127, 127));
    // Color arithmetic includes alpha and doesn't clamp: halving white halves its alpha too, and
    // adding two opaque colors gives alpha 2.
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::red + Color::blue, Color(1, 0, 1, 2));
    EXPECT_EQ(Color(1, 1, 1, 1) * Color(0.5f, 0.25f, 0, 1), Color(0.5f, 0.25f, 0, 1));
    EXPECT_FLOAT_EQ(Color::white.grayscale(), 1);
    EXPECT_EQ(Color::clear.a, 0);
}

TEST(Rect, EdgesContainmentAndOverlap) {
    Rect r(0, 0, 10, 10);
    struct Case { Vector2 p; bool inside; };
    // The minimum edges belong to the rectangle and the maximum edges don't, so a point on the
    // border of two adjoining rectangles lies in just one of them.
    const Case cases[] = {{{0, 0}, true}, {{9.99f, 9.99f}, true}, {{10, 5}, false}, {{5, 10}, false},
                          {{-0.01f, 5}, false}};
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << ", " << c.p.y;
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching only
    EXPECT_TRUE(r.Overlaps(Rect(9, 9, 5, 5)));
    // A negative size makes the rectangle run from 10 back to 0. It contains (5, 5) only when the
    // extra argument permits inverted rectangles.
    Rect inverted(10, 10, -10, -10);
    EXPECT_FALSE(inverted.Contains(Vector3(5, 5, 0)));
    EXPECT_TRUE(inverted.Contains(Vector3(5, 5, 0), true));
    EXPECT_TRUE(inverted.Overlaps(Rect(2, 2, 1, 1), true));
    EXPECT_EQ(r.center(), Vector2(5, 5));
    // Moving xMin keeps the right edge in place and changes the width instead: 10 - 4 = 6.
    r.set_xMin(4);
    EXPECT_FLOAT_EQ(r.xMax(), 10);
    EXPECT_FLOAT_EQ(r.width, 6);
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
}

TEST(Bounds, ContainsEncapsulatesAndIntersects) {
    // The second argument is the full size, so each side reaches half of it from the center.
    Bounds b(Vector3(0, 0, 0), Vector3(2, 4, 6));
    EXPECT_EQ(b.min(), Vector3(-1, -2, -3));
    EXPECT_EQ(b.max(), Vector3(1, 2, 3));
    // Both ends are inclusive here, unlike the maximum edges of Rect.
    EXPECT_TRUE(b.Contains(Vector3(1, 2, 3)));  // on the corner
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
    // x grows from -1..1 to -1..5, which also moves the center to 2; y and z already cover the
    // point.
    b.Encapsulate(Vector3(5, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -2, -3));
    EXPECT_EQ(b.max(), Vector3(5, 2, 3));
    EXPECT_EQ(b.center, Vector3(2, 0, 0));
    // The added box reaches 10 + 0.5 = 10.5 in y. The later checks use the box as it has grown so
    // far, so their order matters.
    b.Encapsulate(Bounds(Vector3(0, 10, 0), Vector3(1, 1, 1)));
    EXPECT_FLOAT_EQ(b.max().y, 10.5f);
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(6, 0, 0), Vector3(2, 2, 2))));  // touching at x = 5
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(7, 0, 0), Vector3(2, 2, 2))));
    // The point is outside in x alone, by 8 - 5 = 3, which squared is 9.
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(8, 0, 0)), 9);
    // The amount is added to the full size, so each face moves by half of it: 5 + 1 = 6.
    b.Expand(2);
    EXPECT_EQ(b.max().x, 6);
}

}  // namespace math_test
