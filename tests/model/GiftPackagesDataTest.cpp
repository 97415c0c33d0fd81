// The gift model's families as the gift screens see them: marks that pick the VIP or the day
// field and always raise their finish event, updates without a list ignored, online gifts
// claimable from their table minutes, the online dot, the start values Clear restores, and the
// online-time counter making gifts claimable on the world's clock.
#include <gtest/gtest.h>

#include "model/ActivityData.h"
#include "model/GiftPackagesData.h"
#include "model/OnlinePackageTimer.h"
#include "model/RedDotData.h"
#include "net/records/GiftPackageRecords.h"
#include "protocol/activity/ActivityDataUpdates.h"
#include "protocol/giftpackage/GiftPackagesDataRequests.h"
#include "support/World.h"
#include "tables/XmlFile.h"

namespace game::gift_packages_data_test {
namespace {

// The day's own mark and the VIP mark are separate fields, so a test can set one and check that
// the other stays put.
std::shared_ptr<QueryCheckInListItemRe> Day(int32_t day, uint8_t checkIn, uint8_t isGetVip) {
    auto r = std::make_shared<QueryCheckInListItemRe>();
    r->setDay(day);
    r->setCheckIn(checkIn);
    r->setIsGetVip(isGetVip);
    return r;
}

// An isGet of 1 marks a gift already taken, and 0 one still to be had.
std::shared_ptr<QueryDailyOnlineListRe> Online(int32_t no, uint8_t isGet) {
    auto r = std::make_shared<QueryDailyOnlineListRe>();
    r->setNo(no);
    r->setIsGet(isGet);
    return r;
}

uint8_t OnlineDot() {
    return RedDotData::Instance().GetRedDotDataByType(RedDotType::GIFTPACKAGE_ONLINE);
}

class GiftPackagesDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        XmlFile::Reset();
        // The table holds minutes while the model works in seconds: gift 1 needs 300 and gift 2
        // needs 600.
        for (auto [no, minutes] : {std::pair{1, 5}, std::pair{2, 10}}) {
            OnlinePackageInfo row;
            row.No = no;
            row.NeedMinutes = minutes;
            XmlFile::Instance().AddOnlinePackageInfo(row);
        }
        model.Clear();
    }
    void TearDown() override {
        model.Clear();
        // The dot is kept by the red dot model and not by the gift model, so it is put out
        // separately.
        RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(
            static_cast<uint8_t>(RedDotType::GIFTPACKAGE_ONLINE), 0);
        XmlFile::Reset();
    }
    // This is the process-wide instance, which is why it is cleared both before and after each
    // test.
    GiftPackagesData& model = GiftPackagesData::Instance();
};

TEST_F(GiftPackagesDataTest, SignInMarkPicksTheVipOrTheDayFieldAndAlwaysRaisesTheFinishEvent) {
    RecordList<QueryCheckInListItemRe> days{Day(1, 0, 0), Day(2, 1, 0)};
    // The list holds shared pointers and the model keeps the same records, so the marks made below
    // can be read back through this local list.
    model.SignInPackage_UpdateCacheData(2, 50, &days);
    std::vector<std::pair<int32_t, int32_t>> finished;
    GiftPackagesData::SignInPackage_FinishData::Handler h{this, [&](int32_t d, int32_t v) { finished.emplace_back(d, v); }};
    model.SignInPackage_FinisheDataEvent += h;

    // The second argument picks the field: 1 sets the VIP mark, 0 the day's own mark.
    model.SignInPackage_MarkGivenDayFinished(2, 1);  // the VIP reward of a signed day
    EXPECT_EQ(days[1]->getIsGetVip(), 1);
    EXPECT_EQ(days[1]->getCheckIn(), 1);
    model.SignInPackage_MarkGivenDayFinished(1, 0);  // the day itself
    EXPECT_EQ(days[0]->getCheckIn(), 1);
    EXPECT_EQ(days[0]->getIsGetVip(), 0);
    model.SignInPackage_MarkGivenDayFinished(9, 0);  // no such day: the event still comes
    EXPECT_EQ(finished, (std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {1, 0}, {9, 0}}));
    // The handler writes to a local vector, so it must not stay attached to the singleton after
    // the test.
    model.SignInPackage_FinisheDataEvent -= h;
}

TEST_F(GiftPackagesDataTest, AnUpdateWithoutAListChangesNothingAndClearRestoresTheStartValues) {
    EXPECT_EQ(model.SignInPackage_RemedyCost, 2147483647);
    int raised = 0;
    GiftPackagesData::SignInPackage_UpdateData::Handler h{this, [&](int32_t, int32_t, auto&) { ++raised; }};
    model.SignInPackage_UpdateDataEvent += h;
    // A null list rejects the whole update. The day 3 passed along with it is dropped too, so
    // today stays at 1 and no event is raised.
    model.SignInPackage_UpdateCacheData(3, 20, nullptr);
    model.LoginPackage_UpdateCacheData(4, nullptr);
    model.LevelPackage_UpdateCacheData(nullptr);
    EXPECT_FALSE(model.SignInPackage_IsDataValid);
    EXPECT_FALSE(model.LoginPackage_IsDataValid);
    EXPECT_FALSE(model.LevelPackage_IsDataValid);
    EXPECT_EQ(model.SignInPackage_Today, 1);
    EXPECT_EQ(model.LoginPackage_MaxDay, 1);
    EXPECT_EQ(raised, 0);

    RecordList<QueryCheckInListItemRe> days{Day(1, 0, 0)};
    // A blank record is enough, because only the presence of the list matters here.
    RecordList<QueryCheckIn7DayListItemRe> gifts{std::make_shared<QueryCheckIn7DayListItemRe>()};
    RecordList<QueryDailyOnlineListRe> online{Online(1, 0)};
    model.SignInPackage_UpdateCacheData(3, 20, &days);
    model.LoginPackage_UpdateCacheData(4, &gifts);
    GiftPackagesDataRequests::OnlinePackage_UpdateCacheData(model, 400, &online);
    // Counts every sign-in update so far: the one with a null list added nothing, the real one
    // added one.
    EXPECT_EQ(raised, 1);
    model.Clear();
    EXPECT_EQ(model.SignInPackage_Today, 1);
    EXPECT_EQ(model.SignInPackage_RemedyCost, 2147483647);
    EXPECT_EQ(model.LoginPackage_MaxDay, 1);
    EXPECT_EQ(model.OnlinePackage_OnlineTime, 0);
    EXPECT_FALSE(model.SignInPackage_IsDataValid || model.LoginPackage_IsDataValid || model.OnlinePackage_IsDataValid);
    EXPECT_TRUE(model.SignInPackage_DataList.empty() && model.LoginPackage_DataList.empty() &&
                model.OnlinePackage_DataList.empty());
    // Clear resets data but not subscriptions, so a screen that is listening need not attach
    // again.
    EXPECT_EQ(model.SignInPackage_UpdateDataEvent.Count(), 1u);  // handlers stay
    model.SignInPackage_UpdateDataEvent -= h;
}

// The limit is inclusive: 5 minutes are 300 seconds, so 299 is too early and 300 is enough.
TEST_F(GiftPackagesDataTest, OnlineGiftsAreClaimableFromTheirMinutesAndTakingTheLastClearsTheDot) {
    struct Case {
        int32_t onlineSeconds;
        bool claimable;
    };
    for (Case c : {Case{299, false}, Case{300, true}}) {
        RecordList<QueryDailyOnlineListRe> online{Online(1, 0), Online(77, 0), Online(2, 0)};  // 77: no row
        GiftPackagesDataRequests::OnlinePackage_UpdateCacheData(model, c.onlineSeconds, &online);
        // Gift 77 has no table row and is left out, so gift 2 moves up to index 1.
        ASSERT_EQ(model.OnlinePackage_DataList.size(), 2u);
        EXPECT_EQ(model.OnlinePackage_DataList[0]->No, 1);
        EXPECT_EQ(model.OnlinePackage_DataList[0]->NeedSeconds, 300);
        EXPECT_EQ(model.OnlinePackage_DataList[0]->CanAward, c.claimable) << c.onlineSeconds;
        EXPECT_EQ(model.OnlinePackage_DataList[1]->No, 2);
        // Gift 2 needs 600 seconds and stays closed in both cases.
        EXPECT_FALSE(model.OnlinePackage_DataList[1]->CanAward);
        EXPECT_EQ(OnlineDot(), c.claimable ? 1 : 0) << c.onlineSeconds;
    }
    // A taken gift (isGet 1) that has passed its time gives no dot.
    RecordList<QueryDailyOnlineListRe> taken{Online(1, 1)};
    GiftPackagesDataRequests::OnlinePackage_UpdateCacheData(model, 900, &taken);
    EXPECT_EQ(OnlineDot(), 0);

    RecordList<QueryDailyOnlineListRe> both{Online(1, 0), Online(2, 0)};
    // 600 seconds open both gifts, which lets the next steps take them one at a time.
    GiftPackagesDataRequests::OnlinePackage_UpdateCacheData(model, 600, &both);
    EXPECT_EQ(OnlineDot(), 1);
    std::vector<int32_t> finished;
    GiftPackagesData::LevelPackage_FinishData::Handler h{this, [&](int32_t no) { finished.push_back(no); }};
    model.OnlinePackage_FinishDataEvent += h;
    // Taking a gift works the dot out again from the whole list, so it goes out only when no
    // claimable gift is left.
    model.OnlinePackage_MarkGivenNoFinished(1);
    EXPECT_EQ(OnlineDot(), 1);  // gift 2 is still claimable
    model.OnlinePackage_MarkGivenNoFinished(2);
    EXPECT_EQ(OnlineDot(), 0);
    EXPECT_EQ(model.OnlinePackage_DataList[1]->State, 1);
    EXPECT_FALSE(model.OnlinePackage_DataList[1]->CanAward);
    EXPECT_EQ(finished, (std::vector<int32_t>{1, 2}));
    model.OnlinePackage_FinishDataEvent -= h;
}

// Drives the real counter with simulated time. The timer has to exist before the reply arrives,
// because the reply sets its total.
TEST_F(GiftPackagesDataTest, TheCounterMakesAGiftClaimableOnceItsSecondsPass) {
    engine::testing::World world;
    auto* holder = engine::GameObject::Create("GiftPackageMsgReceiver");
    auto* timer = holder->AddComponent<OnlinePackageTimer>();
    ASSERT_EQ(OnlinePackageTimer::get_Instance(), timer);
    // Gives the activity model 100 seconds left, a second countdown that is compared with the tick
    // count further down.
    ActivityDataUpdates::Update_SevenDays(ActivityData::get_Instance(), 1, 100, {});

    std::vector<std::pair<int32_t, bool>> became;
    GiftPackagesData::OnlinePackage_UpdateAwardStateByNo::Handler h{
        this, [&](int32_t no, bool can) { became.emplace_back(no, can); }};
    model.OnlinePackage_UpdateAwardStateByNoEvent += h;
    int perSecond = 0;
    OnlinePackageTimer::NotifyPerSecond::Handler tick{this, [&] { ++perSecond; }};
    timer->NotifyPerSecondEvent += tick;

    RecordList<QueryDailyOnlineListRe> online{Online(1, 0), Online(2, 0)};
    GiftPackagesDataRequests::OnlinePackage_UpdateCacheData(model, 290, &online);  // gift 1 needs 300 s
    EXPECT_EQ(timer->get_TotalSeconds(), 290);
    EXPECT_EQ(OnlineDot(), 0);

    // A tick checks the total it finds and then adds one. Ten ticks from 290 bring the total to
    // 300, yet the last check saw 299, so gift 1 opens only on the eleventh. The extra half second
    // keeps the check away from a tick boundary.
    world.Advance(10.5f);  // ten ticks finding 290 .. 299
    EXPECT_TRUE(became.empty());
    EXPECT_FALSE(model.OnlinePackage_DataList[0]->CanAward);
    EXPECT_EQ(OnlineDot(), 0);
    world.Advance(1.0f);  // the tick that finds 300
    // Exactly one event: gift 1 is announced once, and gift 2, still short of 600, not at all.
    EXPECT_EQ(became, (std::vector<std::pair<int32_t, bool>>{{1, true}}));
    EXPECT_TRUE(model.OnlinePackage_DataList[0]->CanAward);
    EXPECT_FALSE(model.OnlinePackage_DataList[1]->CanAward);
    EXPECT_EQ(OnlineDot(), 1);
    EXPECT_GE(perSecond, 10);
    // The activity model's per-second work runs on the same ticks.
    EXPECT_EQ(ActivityData::get_Instance().get_LeftSeconds_SevenDays(), 100 - perSecond);

    // A new reply resets the count to the server's figure.
    GiftPackagesDataRequests::OnlinePackage_UpdateCacheData(model, 10, &online);
    // The total is replaced and not raised to a maximum, so it can also go down.
    EXPECT_EQ(timer->get_TotalSeconds(), 10);
    model.OnlinePackage_UpdateAwardStateByNoEvent -= h;
    // TearDown clears only the gift model and its dot, so the countdown set above is removed here.
    ActivityData::get_Instance().Clear();
}

}  // namespace
}  // namespace game::gift_packages_data_test
