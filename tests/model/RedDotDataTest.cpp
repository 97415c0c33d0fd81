// Red dots: the server's bit word, client-side kinds, one event per change batch.
#include <gtest/gtest.h>

#include "model/RedDotData.h"
#include "net/records/RedPointRecords.h"

namespace game::red_dot_data_test {
namespace {

// Drives the shared red-dot store through its three ways in, a server bit word, single local
// writes and local batches, and reads the states back by kind or by list. A counter subscribed in
// SetUp and removed in TearDown tells how many events the calls raised. The fixture resets no
// states, so a test writes the kinds it relies on or uses ones not written elsewhere here.
class RedDotDataTest : public ::testing::Test {
protected:
    void SetUp() override { dots.OnRedDotsUpdatedEvent += onUpdated; }
    void TearDown() override { dots.OnRedDotsUpdatedEvent -= onUpdated; }
    static PopRedPointResp Push(int32_t bits) {
        PopRedPointResp resp;
        resp.setResult(1);
        resp.setRedPoint(bits);
        return resp;
    }
    uint8_t State(int kind) const { return dots.GetRedDotDataByType(static_cast<RedDotType>(kind)); }

    RedDotData& dots = RedDotData::Instance();
    int events = 0;
    RedDotData::OnRedDotsUpdated onUpdated{this, [this] { ++events; }};
};

TEST_F(RedDotDataTest, PushesRewriteTheServerKindsOnly) {
    dots.UpdateRedDotData(uint8_t(RedDotType::MAIL_UNREAD), 1);
    dots.UpdateRedDotData(uint8_t(RedDotType::BOX_FREE), 1);  // a server kind set locally

    // A zero word is a complete answer: kinds 0 to 25 each get an entry holding 0, so the locally
    // set BOX_FREE goes back to 0 too.
    PopRedPointResp zero = Push(0);
    dots.UpdateRedDotData(&zero);
    EXPECT_EQ(events, 1);
    for (int kind = 0; kind <= 25; ++kind) {
        EXPECT_EQ(dots.GetRedDotDict().count(uint8_t(kind)), 1u) << kind;
        EXPECT_EQ(State(kind), 0) << kind;
    }
    EXPECT_EQ(State(28), 1);  // a client kind is never touched by a push

    // Bits 0, 25, 26 and 31 are set, and only the first two become dots; 26 and 31 must not even
    // create an entry.
    PopRedPointResp high = Push(int32_t((1u << 25) | (1u << 26) | (1u << 31) | 1u));
    dots.UpdateRedDotData(&high);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(State(25), 1);
    EXPECT_EQ(State(0), 1);
    EXPECT_EQ(State(24), 0);
    EXPECT_EQ(dots.GetRedDotDict().count(26), 0u);
    EXPECT_EQ(dots.GetRedDotDict().count(31), 0u);

    dots.UpdateRedDotData(nullptr);
    EXPECT_EQ(events, 2);
}

TEST_F(RedDotDataTest, LocalChangesRaiseOncePerCallAndSingleStoresDoNot) {
    EXPECT_EQ(State(33), 0);  // never written
    dots.UpdateRedDotData(33, 1);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(State(33), 1);
    dots.UpdateByLocalDataAndFireNotiftyEvent(33, 0);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(State(33), 0);
    // Four entries cost one event; {31} carries no value, and its presence must not stop the
    // others from being stored.
    dots.UpdateByLocalDataAndFireNotiftyEvent({{29, 1}, {30, 1}, {32, 0}, {31}});
    EXPECT_EQ(events, 2);
    EXPECT_EQ(State(29), 1);
    EXPECT_EQ(State(30), 1);
    EXPECT_EQ(State(32), 0);
}

TEST_F(RedDotDataTest, AListOfKindsReadsAsTheOrOfTheirStates) {
    dots.UpdateRedDotData(uint8_t(RedDotType::ACTIVITY_PERSISITENT_CHONGZHI), 0);
    dots.UpdateRedDotData(uint8_t(RedDotType::ACTIVITY_PERSISITENT_XIAOFEI), 0);
    dots.UpdateRedDotData(uint8_t(RedDotType::ACTIVITY_PERSISITENT_TOUZI), 1);
    // The one lit kind stands last, so the scan has to go on past the zeros before it.
    EXPECT_EQ(dots.GetRedDotDataByType(
                  {RedDotType::ACTIVITY_PERSISITENT_CHONGZHI, RedDotType::ACTIVITY_PERSISITENT_XIAOFEI,
                   RedDotType::GIFTPACKAGE_CELLPHONE, RedDotType::ACTIVITY_PERSISITENT_TOUZI}),
              1);
    dots.UpdateRedDotData(uint8_t(RedDotType::ACTIVITY_PERSISITENT_TOUZI), 0);
    EXPECT_EQ(dots.GetRedDotDataByType(
                  {RedDotType::ACTIVITY_PERSISITENT_CHONGZHI, RedDotType::ACTIVITY_PERSISITENT_TOUZI}),
              0);
    EXPECT_EQ(dots.GetRedDotDataByType(std::vector<RedDotType>{}), 0);
}

}  // namespace
}  // namespace game::red_dot_data_test
