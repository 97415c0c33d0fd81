// Gift-package, task and recharge records against bytes laid out by hand: the request bodies,
// and each reply the models read with its list count ahead of its list.
#include <gtest/gtest.h>

#include <vector>

#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/records/GiftPackageRecords.h"
#include "net/records/RechargeRecords.h"
#include "net/records/TaskRecords.h"
#include "support/LogCapture.h"

namespace game::gift_task_recharge_records_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Decodes `bytes` as a `T` under message key `key`; every byte must be used and nothing logged.
template <class T>
T Decode(const Bytes& bytes, std::string_view key) {
    // A fresh MessageCode for each call, so decoding one body cannot depend on one decoded before.
    MessageCode code("GameServer");
    // Must exist before the decoding starts, since it is there to catch what the decoder logs.
    testsupport::LogCapture log;
    T record;
    ByteReader in(bytes);
    code.getMessageBody(in, key, record);
    // Bytes left over mean that a field was read too narrow or not at all. The check is not fatal,
    // so the record is still returned and the caller's field checks show where the reading went
    // astray.
    EXPECT_EQ(in.Remaining(), 0u) << key;
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
    return record;
}

TEST(GiftTaskRechargeRecordsTest, RequestBodiesAreLaidOutInWireOrder) {
    MessageCode code("GameServer");
    // Writes into a new vector each time, so each comparison covers one body alone. The key is the
    // message number in decimal text.
    auto encode = [&](std::string_view key, const MessageBody& body) {
        Bytes out;
        code.setMessageBody(out, key, body);
        return out;
    };
    ExecuteCheckInReq sign;
    // All three fields take four bytes here, 12 in all, even the flags. In the reply 52226 below,
    // isGetVip is a single byte.
    sign.setDay(3);
    sign.setIsRemedy(1);
    sign.setIsGetVip(0);
    EXPECT_EQ(encode("52227", sign), (Bytes{0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0}));
    RewardCheckIn7DayReq seven;
    // Two different non-zero bytes show the byte order: 0x0102 must come out as 00 00 01 02.
    seven.setNo(0x0102);
    EXPECT_EQ(encode("52231", seven), (Bytes{0, 0, 1, 2}));
    GetLevelGiftRewardReq level;
    level.setNo(40);
    EXPECT_EQ(encode("52275", level), (Bytes{0, 0, 0, 40}));
    DailyOnlineGetAwardReq online;
    online.setDailyOnlineNo(2);
    EXPECT_EQ(encode("45319", online), (Bytes{0, 0, 0, 2}));
    // Nothing is set on this record; it must still encode to two zero bytes and not to an empty
    // body.
    QueryQuestReq quest;
    EXPECT_EQ(encode("42321", quest), (Bytes{0, 0}));
    PayBeforeCheckReq check;
    check.setItemId(7);
    EXPECT_EQ(encode("42373", check), (Bytes{0, 0, 0, 7}));
}

TEST(GiftTaskRechargeRecordsTest, GiftRepliesDecodeTheirListsAfterTheirCounts) {
    // The list count is a four-byte integer right before the entries. Within the entry, checkIn,
    // isGetVip and needVipLv are single bytes, and the empty vipPrizeNo still takes its two length
    // bytes.
    auto signIn = Decode<QueryCheckInListResp>(
        {/*result*/ 0, 0, 0, 1, /*today*/ 0, 0, 0, 4, /*remedyCost*/ 0, 0, 0, 20, /*size*/ 0, 0, 0, 1,
         /*day*/ 0, 0, 0, 4, /*checkIn*/ 1, /*prizeNo*/ 0, 2, 'b', '1', /*isGetVip*/ 0, /*vipPrizeNo*/ 0, 0,
         /*needVipLv*/ 99},
        "52226");
    EXPECT_EQ(signIn.getToday(), 4);
    EXPECT_EQ(signIn.getRemedyCost(), 20);
    // Fatal, like the other size checks in these tests, because the lines after it index into the
    // list.
    ASSERT_EQ(signIn.getCheckInListItemList().size(), 1u);
    EXPECT_EQ(signIn.getCheckInListItemList()[0]->getCheckIn(), 1);
    EXPECT_EQ(signIn.getCheckInListItemList()[0]->getPrizeNo(), "b1");
    EXPECT_EQ(signIn.getCheckInListItemList()[0]->getNeedVipLv(), 99);

    // The entry's no (9), day (3) and itemNum (5) differ, so reading one in place of another would
    // fail.
    auto seven = Decode<QueryCheckIn7DayListResp>(
        {/*result*/ 0, 0, 0, 1, /*today*/ 0, 0, 0, 2, /*maxDay*/ 0, 0, 0, 3, /*size*/ 0, 0, 0, 1,
         /*no*/ 0, 0, 0, 9, /*day*/ 0, 0, 0, 3, /*checkIn*/ 0, /*itemNo*/ 0, 3, 'b', 'a', 'g', /*itemNum*/ 0, 0, 0, 5},
        "52230");
    EXPECT_EQ(seven.getMaxDay(), 3);
    ASSERT_EQ(seven.getCheckInListItemList().size(), 1u);
    EXPECT_EQ(seven.getCheckInListItemList()[0]->getNo(), 9);
    EXPECT_EQ(seven.getCheckInListItemList()[0]->getItemNo(), "bag");
    EXPECT_EQ(seven.getCheckInListItemList()[0]->getItemNum(), 5);

    // Two entries of five bytes each: the second decodes to 20 just when the first was read at its
    // exact width.
    auto level = Decode<QueryLevelGiftListResp>(
        {/*result*/ 0, 0, 0, 1, /*size*/ 0, 0, 0, 2, /*no*/ 0, 0, 0, 10, /*isGet*/ 1, /*no*/ 0, 0, 0, 20, /*isGet*/ 0},
        "52274");
    ASSERT_EQ(level.getQueryList().size(), 2u);
    EXPECT_EQ(level.getQueryList()[1]->getNo(), 20);
    EXPECT_EQ(level.getQueryList()[0]->getIsGet(), 1);

    // 0x012C is 1 * 256 + 44 = 300.
    auto online = Decode<QueryDailyOnlineResp>(
        {/*result*/ 0, 0, 0, 1, /*totalOnline*/ 0, 0, 0x01, 0x2C, /*count*/ 0, 0, 0, 1, /*no*/ 0, 0, 0, 3, /*isGet*/ 1},
        "45318");
    EXPECT_EQ(online.getTotalOnline(), 300);
    ASSERT_EQ(online.getQueryList().size(), 1u);
    EXPECT_EQ(online.getQueryList()[0]->getNo(), 3);
    EXPECT_EQ(online.getQueryList()[0]->getIsGet(), 1);

    // The first four bytes, 0x4E21, give the result 20001; with a result other than 1 the number
    // after it is still read.
    auto award = Decode<DailyOnlineGetAwardResp>({0, 0, 0x4E, 0x21, 0, 0, 0, 3}, "45320");
    EXPECT_EQ(award.getResult(), 20001);
    EXPECT_EQ(award.getDailyOnlineNo(), 3);
}

TEST(GiftTaskRechargeRecordsTest, TaskAndRechargeRepliesDecodeEveryField) {
    // An entry is 4 + 1 + 4 + 1 + 1 + 4 + 4 = 19 bytes, as status, npcTalkOrder and isEffect are
    // single bytes. 0x2711 gives the quest number 10001.
    auto quest = Decode<QueryQuestResp>(
        {/*result*/ 0, 0, 0, 1, /*noStr*/ 0, 3, '5', ',', '6', /*count*/ 0, 0, 0, 1,
         /*questProtoNo*/ 0, 0, 0x27, 0x11, /*status*/ 2, /*value*/ 0, 0, 0, 4, /*npcTalkOrder*/ 1, /*isEffect*/ 1,
         /*curRunQuestSeq*/ 0, 0, 0, 2, /*dailyMaxRunNum*/ 0, 0, 0, 10},
        "42322");
    EXPECT_EQ(quest.getNoStr(), "5,6");
    ASSERT_EQ(quest.getList().size(), 1u);
    const QuestInfoRe& q = *quest.getList()[0];
    EXPECT_EQ(q.getQuestProtoNo(), 10001);
    EXPECT_EQ(q.getStatus(), 2);
    EXPECT_EQ(q.getValue(), 4);
    EXPECT_EQ(q.getNpcTalkOrder(), 1);
    EXPECT_EQ(q.getIsEffect(), 1);
    EXPECT_EQ(q.getCurRunQuestSeq(), 2);
    EXPECT_EQ(q.getDailyMaxRunNum(), 10);

    // Three single bytes come before the four-byte total, 0x03E8 = 1000. Both strings stand ahead
    // of the list count, so a wrong string length would also spoil the count and the list.
    auto shop = Decode<QueryVipShopResp>(
        {/*result*/ 0, 0, 0, 1, /*cardType*/ 1, /*isBuyExtra*/ 1, /*vipLv*/ 3, /*totalCharge*/ 0, 0, 0x03, 0xE8,
         /*getVipGiftStr*/ 0, 3, '0', ',', '1', /*firstChargeSaleNoStr*/ 0, 2, '1', '2', /*count*/ 0, 0, 0, 1,
         /*chargeBoxNo*/ 0, 0, 0, 30, /*sellItemStr*/ 0, 6, '5', ':', 'g', 'o', 'l', 'd'},
        "42370");
    EXPECT_EQ(shop.getCardType(), 1);
    EXPECT_EQ(shop.getIsBuyExtra(), 1);
    EXPECT_EQ(shop.getVipLv(), 3);
    EXPECT_EQ(shop.getTotalCharge(), 1000);
    EXPECT_EQ(shop.getGetVipGiftStr(), "0,1");
    EXPECT_EQ(shop.getFirstChargeSaleNoStr(), "12");
    ASSERT_EQ(shop.getBoxList().size(), 1u);
    EXPECT_EQ(shop.getBoxList()[0]->getChargeBoxNo(), 30);
    EXPECT_EQ(shop.getBoxList()[0]->getSellItemStr(), "5:gold");

    // Result and itemId are four bytes each; the 7 sits in the second one.
    auto check = Decode<PayBeforeCheckResp>({0, 0, 0, 1, 0, 0, 0, 7}, "42374");
    EXPECT_EQ(check.getItemId(), 7);
}

// The hand-in and its reply: each hand-written body decoded and written back byte for byte.
TEST(GiftTaskRechargeRecordsTest, TheHandInAndItsReplyRoundTrip) {
    // Used for writing back; Decode reads with an instance of its own. Reading and writing are
    // thereby checked against the same literal bytes and not merely against each other.
    MessageCode code("GameServer");
    const Bytes request{/*questProtoNo*/ 0, 0, 0x1B, 0x59};
    auto req = Decode<FinishQuestReq>(request, "42323");
    // 0x1B59 is 27 * 256 + 89 = 7001.
    EXPECT_EQ(req.getQuestProtoNo(), 7001);
    Bytes out;
    code.setMessageBody(out, "42323", req);
    EXPECT_EQ(out, request);

    const Bytes reply{/*result*/ 0, 0, 0, 1, /*questProtoNo*/ 0, 0, 0x07, 0xD2};
    auto resp = Decode<FinishQuestResp>(reply, "42324");
    EXPECT_EQ(resp.getResult(), 1);
    EXPECT_EQ(resp.getQuestProtoNo(), 2002);
    // Emptied so that the comparison below covers the reply's bytes alone, with nothing of the
    // request in front.
    out.clear();
    code.setMessageBody(out, "42324", resp);
    EXPECT_EQ(out, reply);
}

}  // namespace
}  // namespace game::gift_task_recharge_records_test
