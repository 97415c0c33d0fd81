/*
 * Checks a dictionary that can be read by key through a map and by position through a sequence in
 * insertion order. Each change has to reach both, so the tests alter entries by key and then look
 * at positions and the count. Shared pointers serve as values where a forgotten copy in either
 * part must be noticed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ListDictionary.h"

namespace list_dictionary_test {

using game::ListDictionary;

namespace {

// The city's use: role id -> role object, walked by index.
struct RoleObj {
    std::string name;
};
using RoleDic = ListDictionary<int64_t, std::shared_ptr<RoleObj>>;

// The returned pointer is the sole owner, which the use counts below rely on.
std::shared_ptr<RoleObj> Role(const char* name) {
    return std::make_shared<RoleObj>(RoleObj{name});
}

}  // namespace

TEST(ListDictionary, KeepsInsertionOrderAndRemovalShiftsLaterEntries) {
    ListDictionary<int, std::string> d;
    d.Add(1, "a");
    d.Add(2, "b");
    d.Add(3, "c");
    ASSERT_TRUE(d.Remove(1));
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d.GetByIndex(0), "b");
    EXPECT_EQ(d.GetByIndex(1), "c");
    EXPECT_FALSE(d.ContainsKey(1));
    d.Add(1, "a2");  // a key added again goes to the end
    EXPECT_EQ(d.GetByIndex(2), "a2");
}

TEST(ListDictionary, ReplacingAValueKeepsItsPlaceAndRemoveLeavesNothingStale) {
    RoleDic d;
    auto a = Role("a"), b = Role("b"), c = Role("c");
    d.Add(1, a);
    d.Add(2, b);
    // Adding a present key replaces its value in place: the count stays 2 and the position stays
    // 0.
    d.Add(1, c);
    EXPECT_EQ(d.GetByKey(1), c);
    EXPECT_EQ(d.GetByIndex(0), c);  // the sequence follows the map
    EXPECT_EQ(d.Count(), 2);

    ASSERT_TRUE(d.Remove(1));
    EXPECT_EQ(d.Count(), 1);
    EXPECT_EQ(d.GetByIndex(0), b);
    // A count of 1 is the local variable alone. The first object was let go by the replacement,
    // the third by the removal.
    EXPECT_EQ(a.use_count(), 1);  // neither role object is still held
    EXPECT_EQ(c.use_count(), 1);
}

TEST(ListDictionary, RemovesTheKeysOwnEntryWhenTwoKeysHoldEqualValues) {
    ListDictionary<int, std::string> d;
    d.Add(1, "same");
    d.Add(2, "other");
    d.Add(3, "same");
    // A search by value would find key 1's entry first and leave "other" at index 0.
    ASSERT_TRUE(d.Remove(3));
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d.GetByIndex(0), "same");
    EXPECT_EQ(d.GetByIndex(1), "other");
}

TEST(ListDictionary, AbsentKeysAndIndicesGiveTheEmptyValue) {
    RoleDic d;
    d.Add(7, Role("x"));
    EXPECT_EQ(d.GetByKey(8), nullptr);
    // Below the range, equal to the count, and far beyond it.
    for (int index : {-1, 1, 1000}) EXPECT_EQ(d.GetByIndex(index), nullptr) << index;
    EXPECT_FALSE(d.Remove(8));  // absent key: nothing happens
    EXPECT_EQ(d.Count(), 1);
}

TEST(ListDictionary, ClearEmptiesBoth) {
    ListDictionary<int, int> d;
    d.Add(1, 10);
    d.Add(2, 20);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_FALSE(d.ContainsKey(1));
    // The empty value of int is 0, so a result of 0 does not tell an absent entry from a stored 0;
    // ContainsKey does.
    EXPECT_EQ(d.GetByIndex(0), 0);
    d.Add(2, 21);
    // Index 0 shows that no old entry was left in the sequence before it.
    EXPECT_EQ(d.GetByIndex(0), 21);
}

}  // namespace list_dictionary_test
