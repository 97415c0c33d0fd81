// The VIP rules over tables built here: the next level's threshold at every place of a table of
// levels 0 to 10, a single row and an empty table; allowances read at every call (a level raised
// between calls), missing rows, maps and entries giving 0, a flag off unless exactly 1.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "features/shop/VIP.h"
#include "model/ShopPaymentData.h"
#include "tables/XmlFile.h"

namespace game::vip_rules_test {
namespace {

using F = VIP::VipFuncType;

class VipRules : public ::testing::Test {
protected:
    void SetUp() override {
        XmlFile::Reset();
        level_ = ShopPaymentData::get_CURRENT_VIP_LEVEL();
    }
    void TearDown() override {
        XmlFile::Reset();
        ShopPaymentData::set_CURRENT_VIP_LEVEL(level_);
    }
    // Levels 0..highest, level n needing 100 * n, with function 1 allowing n + 1 and function 30
    // at 2 on level 2; `bare` has no function map.
    static void Rows(int highest, int bare = -1) {
        for (int lv = 0; lv <= highest; ++lv) {
            VIPInfo row;
            row.m_VipLevel = lv;
            row.m_VipNeedGold = 100 * lv;
            if (lv != bare) {
                row.m_VipFuncNum.Add(1, lv + 1);
                if (lv == 2) row.m_VipFuncNum.Add(30, 2);
                if (lv == 3) row.m_VipFuncNum.Add(30, 1);
            }
            XmlFile::Instance().AddVIPInfo(lv, row);
        }
    }
    uint8_t level_ = 0;
};

TEST_F(VipRules, TheNextThresholdIsTheNextRowsOrMinusOneAtTheTopOrZero) {
    struct Case {
        const char* table;
        int highest;  // -1: empty
        int level;
        int32_t next;
    };
    const Case cases[] = {
        {"0..10", 10, 10, -1},
        {"0..10", 10, 9, 1000},
        {"0..10", 10, 0, 100},
        {"0..10", 10, -1, 0},
        {"0..10", 10, 11, 0},
        {"a single row", 0, 0, 0},
        {"a single row", 0, 1, 0},
        {"empty", -1, 0, 0},
        {"empty", -1, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " at " + std::to_string(c.level));
        XmlFile::Reset();
        Rows(c.highest);
        EXPECT_EQ(VIP::Instance().GetVipNextExp(c.level), c.next);
    }
}

TEST_F(VipRules, TheAllowanceIsTheCurrentLevelsEntryReadAtEveryCall) {
    Rows(10, /*bare=*/5);
    struct Case {
        const char* what;
        int level;
        F type;
        int32_t num;
    };
    const Case cases[] = {
        {"level 0's count", 0, F::VipFuncType_GoldBuy, 1},
        {"level 10's count", 10, F::VipFuncType_GoldBuy, 11},
        {"a function the row does not list", 4, F::VipFuncType_SPBuy, 0},
        {"a row without a function map", 5, F::VipFuncType_GoldBuy, 0},
        {"a level without a row", 11, F::VipFuncType_GoldBuy, 0},
        {"function 30 at 2: read as 2", 2, F::VipFuncType_TurkShop, 2},
        {"function 30 at 1", 3, F::VipFuncType_TurkShop, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(static_cast<uint8_t>(c.level));
        EXPECT_EQ(VIP::Instance().GetFuncNum(c.type), c.num);
    }
    // A flag is on only at exactly 1: the Turkish merchant's tab stays shut at level 2.
    ShopPaymentData::set_CURRENT_VIP_LEVEL(2);
    EXPECT_NE(VIP::Instance().GetFuncNum(F::VipFuncType_TurkShop), 1);

    // The server raises the level between two calls: the second already reads the new row.
    ShopPaymentData::set_CURRENT_VIP_LEVEL(6);
    EXPECT_EQ(VIP::Instance().GetFuncNum(F::VipFuncType_GoldBuy), 7);
    ShopPaymentData::set_CURRENT_VIP_LEVEL(7);
    EXPECT_EQ(VIP::Instance().GetFuncNum(F::VipFuncType_GoldBuy), 8);
}

TEST_F(VipRules, AnEmptyTableAllowsNothing) {
    for (int type = 0; type <= 31; ++type) {
        SCOPED_TRACE(type);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        EXPECT_EQ(VIP::Instance().GetFuncNum(static_cast<F>(type)), 0);
    }
    EXPECT_EQ(XmlFile::Instance().GetMaxVipLevel(), 0);
}

}  // namespace
}  // namespace game::vip_rules_test
