/*
 * Checks that Instance() builds its object on the first call and hands back that same object
 * afterwards, judged by address, stored value and construction count.
 */
#include <gtest/gtest.h>

#include "core/Singleton.h"

namespace singleton_test {

namespace {

class Counter : public game::Singleton<Counter> {
public:
    Counter() { ++constructed; }
    int value = 0;
    static inline int constructed = 0;
};

}  // namespace

TEST(Singleton, OneInstanceMadeOnFirstUse) {
    Counter& a = Counter::Instance();
    a.value = 5;
    EXPECT_EQ(&Counter::Instance(), &a);
    EXPECT_EQ(Counter::Instance().value, 5);
    EXPECT_EQ(Counter::constructed, 1);
}

}  // namespace singleton_test
