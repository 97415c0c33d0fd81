/*
 * Checks that the engine's random source can be replayed and that its results stay within their
 * documented bounds. The generator is reached through static calls and keeps one current state, so
 * each test seeds it before drawing. With fixed seeds, a run that passes draws the same numbers
 * next time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/engine/Random.h"

namespace random_test {

using engine::Random;

TEST(Random, SameSeedSameSequenceAndStateRestores) {
    Random::InitState(42);
    EXPECT_EQ(Random::seed(), 42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    // Taken after seeding but before any draw, so restoring it must give the first number of the
    // sequence again.
    Random::State saved = Random::state();
    std::vector<int> again;
    for (int i = 0; i < 20; ++i) again.push_back(Random::Range(0, 1000));
    EXPECT_EQ(first, again);
    Random::set_state(saved);
    EXPECT_EQ(Random::Range(0, 1000), first[0]);
    Random::InitState(43);
    std::vector<int> other;
    for (int i = 0; i < 20; ++i) other.push_back(Random::Range(0, 1000));
    EXPECT_NE(first, other);
}

TEST(Random, IntRangeExcludesMaxAndFloatRangeIncludesBothEnds) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        seen.insert(v);
    }
    // All three values must turn up, which shows that 3 is included as well as that 6 is not.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 200; ++i) {
        int v = Random::Range(10, 7);  // reversed: (7, 10]
        ASSERT_GT(v, 7);
        ASSERT_LE(v, 10);
    }
    // The span here is 4294967295, more than an int can hold.
    int full = Random::Range(INT32_MIN, INT32_MAX);  // the widest span must not overflow
    EXPECT_LT(full, INT32_MAX);
    for (int i = 0; i < 2000; ++i) {
        float f = Random::Range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
    for (int i = 0; i < 100; ++i) {
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        engine::Quaternion q = Random::rotation();
        // The dot product of a quaternion with itself is its squared length, so 1 means a unit
        // rotation.
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

}  // namespace random_test
