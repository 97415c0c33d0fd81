// The activity model's families: standing lists sorted and split by the Wonder table with
// their dots, the investment plan against the main hero's level, the seven-day dot against the
// role's coin and its count-down, the time-limited on/off map, details and reward text, and
// Clear keeping what it must.
#include <gtest/gtest.h>

#include "model/ActivityData.h"
#include "model/HeroData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "net/records/ActivityRecords.h"
#include "net/records/HeroRecords.h"
#include "protocol/activity/ActivityDataUpdates.h"
#include "support/LogCapture.h"
#include "tables/XmlFile.h"

namespace game::activity_data_test {
namespace {

// The tests use three isGet values: 1 raises the dot of the entry's list, while 0 and 2 leave it
// down.
std::shared_ptr<QueryWonderListRe> Wonder(int32_t no, uint8_t isGet) {
    auto r = std::make_shared<QueryWonderListRe>();
    r->setNo(no);
    r->setIsGet(isGet);
    return r;
}

// In these tests entry 1 of a day is the log-in reward and entry 3 the paid package, whose dot
// also depends on the role's coin.
std::shared_ptr<QuerySevenDayListRe> Seven(uint8_t day, int32_t no, uint8_t isGet) {
    auto r = std::make_shared<QuerySevenDayListRe>();
    r->setDay(day);
    r->setNo(no);
    r->setIsGet(isGet);
    return r;
}

// State 1 is the one that puts an activity in the on/off map; the tests send 0 and 2 to show that
// they do not.
std::shared_ptr<TimeActionTypeRe> OnOff(int32_t no, uint8_t state, const char* name = "") {
    auto r = std::make_shared<TimeActionTypeRe>();
    r->setActNo(no);
    r->setActName(name);
    r->setActState(state);
    return r;
}

uint8_t Dot(RedDotType type) {
    return RedDotData::Instance().GetRedDotDataByType(type);
}

class ActivityDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables outlive each test and TearDown leaves them filled, so they are emptied here
        // before the rows go in again.
        XmlFile::Reset();
        // Types 1, 2 and 3 feed the ChongZhi, XiaoFei and TouZi lists. Goal matters for type 3
        // alone here, where it is the main hero level that opens the reward.
        auto add = [](int32_t no, int32_t type, int32_t goal) {
            PersistentActivityConfigData row;
            row.No = no;
            row.Type = type;
            row.Goal = goal;
            row.PropBag = "Bag" + std::to_string(no);
            XmlFile::Instance().AddPersistentActivityConfigData(row);
        };
        add(101, 1, 0);
        add(102, 1, 0);
        add(201, 2, 0);
        add(301, 3, 50);
        add(302, 3, 51);
        add(401, 7, 0);  // a type of no list
        SevenDaysInfo day;
        day.No = 2;
        day.Day = 2;
        // The 500 is the price the coin is weighed against: 499 keeps the day's dot down and 500
        // raises it.
        day.Activity_BuyPackage = SevenDaysActivityInfo{3, 3, 500, "BagPaid"};
        XmlFile::Instance().AddSevenDaysInfo(day);
        model.Clear();
        HeroData::Instance().Clear();
    }
    void TearDown() override {
        model.Clear();
        HeroData::Instance().Clear();
        RoleData::Instance().set_RoleInfoResp(nullptr);
    }
    void SetCoin(int32_t coin) {
        auto role = std::make_shared<QueryRoleInfoResp>();
        role->setCoin(coin);
        RoleData::Instance().set_RoleInfoResp(role);
    }
    // This is the process-wide instance, not a fresh one. Clear leaves the spend total, the entry
    // tag and the event handlers in place, so a test that subscribes must also unsubscribe.
    ActivityData& model = ActivityData::get_Instance();
};

TEST_F(ActivityDataTest, StandingListsAreSplitSortedAndRaisedAsTheSameObjects) {
    testsupport::LogCapture log;
    // The handlers store the address of the list they are given, so the comparison below proves
    // that they receive the model's own list and not a copy.
    std::vector<std::shared_ptr<PersistentActivityInfo>>* seen[3] = {};
    ActivityData::PersistentActivityUpdate::Handler h1{this, [&](auto& l) { seen[0] = &l; }};
    ActivityData::PersistentActivityUpdate::Handler h3{this, [&](auto& l) { seen[2] = &l; }};
    model.m_PersistentActivityUpdateEvent_Type1 += h1;
    model.m_PersistentActivityUpdateEvent_Type3 += h3;

    // The reply is out of order on purpose: 102 comes before 101 and must end up after it. 999 has
    // no table row, so it is logged and dropped, and 401 has a type that belongs to none of the
    // three lists.
    ActivityDataUpdates::Update_PersistentActivity(model, 1, 900, {Wonder(102, 0), Wonder(999, 1), Wonder(101, 1), Wonder(301, 0),
                                             Wonder(201, 2), Wonder(401, 1)});
    ASSERT_EQ(model.m_DataList_ChongZhi.size(), 2u);
    EXPECT_EQ(model.m_DataList_ChongZhi[0]->ServerData->getNo(), 101);
    EXPECT_EQ(model.m_DataList_ChongZhi[1]->ServerData->getNo(), 102);
    EXPECT_EQ(model.m_DataList_XiaoFei.size(), 1u);
    EXPECT_EQ(model.m_DataList_TouZi.size(), 1u);
    // Only 101 arrives with isGet 1, so only its list gets a dot; 201 with 2 and 301 with 0 raise
    // none.
    EXPECT_EQ(Dot(RedDotType::ACTIVITY_PERSISITENT_CHONGZHI), 1);
    EXPECT_EQ(Dot(RedDotType::ACTIVITY_PERSISITENT_XIAOFEI), 0);
    EXPECT_EQ(Dot(RedDotType::ACTIVITY_PERSISITENT_TOUZI), 0);
    EXPECT_EQ(seen[0], &model.m_DataList_ChongZhi);
    EXPECT_EQ(seen[2], &model.m_DataList_TouZi);
    bool logged999 = false;
    for (const auto& line : log.Lines()) logged999 |= line.find("[Wonder.xml] can not find no:999") != std::string::npos;
    EXPECT_TRUE(logged999);

    // Clear keeps the spend total and the handlers.
    model.set_OpenActEntryTagIndex(2);
    model.Clear();
    EXPECT_FALSE(model.m_IsValidData_PersistentActivity);
    EXPECT_TRUE(model.m_DataList_ChongZhi.empty());
    EXPECT_EQ(model.get_TotalCostNum(), 900);
    EXPECT_EQ(model.get_OpenActEntryTagIndex(), 2);
    EXPECT_EQ(model.m_PersistentActivityUpdateEvent_Type1.Count(), 1u);
    // The handlers write into the local array, and Clear does not remove them, so they must go
    // before the test returns.
    model.m_PersistentActivityUpdateEvent_Type1 -= h1;
    model.m_PersistentActivityUpdateEvent_Type3 -= h3;
}

TEST_F(ActivityDataTest, PlanRewardsOpenUpToTheMainHeroLevel) {
    auto info = std::make_shared<HeroInfoRe>();
    info->setHeroId(5);
    // Deploy status 1 makes this hero the main one, whose level GetMainHeroLevel returns. Level 50
    // sits exactly on the goal of 301 and one short of 302.
    info->setDeployStatus(1);
    info->setHeroLevel(50);
    auto hero = std::make_shared<HeroDetailRe>();
    hero->setHeroId(5);
    hero->setHeroInfo(info);
    HeroData::Instance().GetHeroDic().Add(5, hero);
    ASSERT_EQ(HeroData::Instance().GetMainHeroLevel(), 50);

    // Both rewards arrive with isGet 0. Buying the plan then turns the reached ones to 1: 50 meets
    // goal 50 but not 51. Sorting puts 301 at index 0 although 302 was sent first.
    ActivityDataUpdates::Update_PersistentActivity(model, 1, 0, {Wonder(302, 0), Wonder(301, 0)});
    ActivityDataUpdates::Update_BuyPlan_PersisitentActivity(model);
    EXPECT_EQ(model.get_TouZiBtnState(), 2);
    EXPECT_EQ(model.m_DataList_TouZi[0]->ServerData->getIsGet(), 1);  // Goal 50
    EXPECT_EQ(model.m_DataList_TouZi[1]->ServerData->getIsGet(), 0);  // Goal 51
    // The hero dictionary shares this record, so the new level is visible there at once, but the
    // rewards are derived again only by the call that follows.
    info->setHeroLevel(51);
    model.UpdateAwardState_TouZi_WhileHeroLvChanged();
    EXPECT_EQ(model.m_DataList_TouZi[1]->ServerData->getIsGet(), 1);
    EXPECT_EQ(Dot(RedDotType::ACTIVITY_PERSISITENT_TOUZI), 1);
}

TEST_F(ActivityDataTest, SevenDayDotWeighsThePaidPackageAgainstCoinAndTheCountDownStopsAtZero) {
    SetCoin(499);
    // The log-in entry has isGet 2 and cannot raise the dot, which leaves the paid package as the
    // only candidate, one coin short at 499.
    ActivityDataUpdates::Update_SevenDays(model, 2, 2, {Seven(2, 1, 2), Seven(2, 3, 1)});
    EXPECT_EQ(Dot(RedDotType::ACTIVITY_SEVENDAYS), 0);
    RoleData::Instance().get_RoleInfoResp()->setCoin(500);
    model.RefreshRedDotData_SevenDays();
    EXPECT_EQ(Dot(RedDotType::ACTIVITY_SEVENDAYS), 1);

    std::vector<int32_t> ticks;
    ActivityData::CountDownPerSecond::Handler h{this, [&](int32_t s) { ticks.push_back(s); }};
    model.m_LeftTimeCountDownEvent_SevenDays += h;
    // Two seconds were left, so the four calls give 1, then 0, then nothing: the event is not
    // raised again after zero. The dot drops with the count-down even though the coin still covers
    // the price.
    for (int i = 0; i < 4; ++i) model.NotifyPerSecond();
    EXPECT_EQ(ticks, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(model.get_LeftSeconds_SevenDays(), 0);
    EXPECT_EQ(Dot(RedDotType::ACTIVITY_SEVENDAYS), 0);
    model.m_LeftTimeCountDownEvent_SevenDays -= h;

    // A claimable log-in reward counts whatever the coin.
    SetCoin(0);
    ActivityDataUpdates::Update_SevenDays(model, 2, 10, {Seven(2, 1, 1)});
    EXPECT_EQ(Dot(RedDotType::ACTIVITY_SEVENDAYS), 1);
}

TEST_F(ActivityDataTest, ACoinChangeOfTheRoleReDerivesTheSevenDayDot) {
    SetCoin(400);
    ActivityDataUpdates::Update_SevenDays(model, 2, 100, {Seven(2, 3, 1)});
    EXPECT_EQ(Dot(RedDotType::ACTIVITY_SEVENDAYS), 0);
    // The second argument is added to the coin, not stored as the new total: 400 + 100 reaches the
    // price of 500, and the later -1 brings it to 499. No refresh is called here, because the
    // role's change must reach the dot by itself.
    RoleData::Instance().UpdateSourceNum(2, 100);
    EXPECT_EQ(Dot(RedDotType::ACTIVITY_SEVENDAYS), 1);
    RoleData::Instance().UpdateSourceNum(2, -1);
    EXPECT_EQ(Dot(RedDotType::ACTIVITY_SEVENDAYS), 0);
}

TEST_F(ActivityDataTest, OnOffMapIsAscendingAndDetailsWaitForTheirReply) {
    // Number 7 comes twice and the later record wins in the map, hence the name "b". The dirty
    // list does not merge the two: it holds four entries, one for each record in state 1, while 9
    // in state 2 enters neither.
    ActivityDataUpdates::Update_TimeLimitOnOffState(model, {OnOff(12, 1), OnOff(3, 1), OnOff(7, 1, "a"), OnOff(7, 1, "b"), OnOff(9, 2)});
    EXPECT_EQ(model.GetFirstActiveActivityNo(), 3);
    std::vector<int32_t> order;
    for (const auto& [no, r] : model.m_Dict_TimeLimitOnOffState) order.push_back(no);
    EXPECT_EQ(order, (std::vector<int32_t>{3, 7, 12}));
    EXPECT_EQ(model.m_Dict_TimeLimitOnOffState[7]->getActName(), "b");
    EXPECT_EQ(model.m_DirtyDataList_TimeLimitOnOffState.size(), 4u);
    EXPECT_TRUE(model.IsInDirtyList(7));
    EXPECT_FALSE(model.IsInDirtyList(9));
    EXPECT_TRUE(model.m_HasOneTimeLimitActivity);

    std::vector<int32_t> raised;
    ActivityData::OnOneActivityUpdate::Handler h{this, [&](int32_t no) { raised.push_back(no); }};
    model.OnOneActivityUpdateEvent += h;
    // Asking for details raises nothing; the event comes when the reply is applied.
    ActivityDataUpdates::RequestRefreshData_TimeLimitActivityInfo(model, 3);
    EXPECT_TRUE(raised.empty());
    auto details = std::make_shared<QueryTimeActionSingleResp>();
    details->setActNo(3);
    auto reward = std::make_shared<TimeActionRewardRe>();
    reward->setRewardNo(1);
    reward->setIsGet(1);
    details->setRewards({reward});
    ActivityDataUpdates::Update_TimeLimitActivityInfo(model, details);
    EXPECT_EQ(raised, (std::vector<int32_t>{3}));
    EXPECT_EQ(Dot(RedDotType::ACTIVITY_TIMELIMIT), 1);
    auto stranger = std::make_shared<QueryTimeActionSingleResp>();
    stranger->setActNo(40);
    // Activity 40 is not in the on/off map, so its details are not stored.
    ActivityDataUpdates::Update_TimeLimitActivityInfo(model, stranger);
    EXPECT_EQ(model.m_Dict_TimeLimitActivityInfo.count(40), 0u);

    // Empty reward text: no panel, the award event still raised.
    int awards = 0;
    ActivityData::OnOneAwardUpdate::Handler ha{this, [&] { ++awards; }};
    model.OnOneAwardUpdateEvent += ha;
    auto award = std::make_shared<GetTimeActionAwardResp>();
    award->setActNo(3);
    award->setRewardNo(1);
    ActivityDataUpdates::Update_TimeLimitActivityAwardState(model, award);
    EXPECT_EQ(awards, 1);
    // The model keeps the reward object that came with the details, so the change from 1 to 0 can
    // be read through the local pointer.
    EXPECT_EQ(reward->getIsGet(), 0);
    EXPECT_EQ(model.get_LastReward(), nullptr);
    model.OnOneAwardUpdateEvent -= ha;
    model.OnOneActivityUpdateEvent -= h;

    // A later list closing all keeps the entry flag.
    ActivityDataUpdates::Update_TimeLimitOnOffState(model, {OnOff(3, 0), OnOff(7, 0), OnOff(12, 0)});
    // With no activity in state 1 the first active number is 0, yet the details already loaded for
    // 3 stay.
    EXPECT_EQ(model.GetFirstActiveActivityNo(), 0);
    EXPECT_TRUE(model.m_HasOneTimeLimitActivity);
    EXPECT_EQ(model.m_Dict_TimeLimitActivityInfo.count(3), 1u);
}

TEST_F(ActivityDataTest, RewardTextGivesItemsInOrderAndSkipsBadEntries) {
    // Each entry is count, colon, item name, with semicolons between entries. A single count fills
    // both bounds, so 10:money gives 10 to 10.
    auto items = ActivityData::ParseRewardItems("10:money;2:36000150");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].ItemName, "money");
    EXPECT_EQ(items[0].minNum, 10);
    EXPECT_EQ(items[0].maxNum, 10);
    EXPECT_EQ(items[1].ItemName, "36000150");
    EXPECT_EQ(items[1].minNum, 2);
    EXPECT_EQ(items[1].maxNum, 2);
    testsupport::LogCapture log;
    // The count x is not a number and the second entry has no colon, so both are skipped, with one
    // log line between them. The third entry is kept and its extra field ignored.
    items = ActivityData::ParseRewardItems("x:money;noColon;3:38000001:extra");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].ItemName, "38000001");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(ActivityData::ParseRewardItems("").empty());
}

}  // namespace
}  // namespace game::activity_data_test
