// The recharge, VIP, sale-box and sharing records against bodies written by hand from the wire
// description: each decoded field by field where the client reads it, and written back to the
// same bytes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/records/RechargeRecords.h"
#include "net/records/SaleShareRecords.h"
#include "protocol/PveWire.h"
#include "support/LogCapture.h"

namespace game::recharge_share_records_test {
namespace {

using pvetest::Bytes;
using pvetest::Wire;

// Decodes `bytes` as a `T` under message key `key` (every byte used, nothing logged), writes it
// back and expects the same bytes.
template <class T>
T RoundTrip(const Bytes& bytes, std::string_view key) {
    // The codec, the log capture and the reader are local to the call, so one body's leftovers or
    // log lines cannot reach the next check.
    MessageCode code("GameServer");
    testsupport::LogCapture log;
    T record;
    ByteReader in(bytes);
    code.getMessageBody(in, key, record);
    // These are EXPECT checks because an ASSERT macro returns without a value, which a function
    // returning T cannot do.
    EXPECT_EQ(in.Remaining(), 0u) << key;
    EXPECT_TRUE(log.Lines().empty()) << key << ::testing::PrintToString(log.Lines());
    Bytes out;
    code.setMessageBody(out, key, record);
    // Comparing bytes covers the fields no getter below looks at, but two neighbours of one type
    // read in swapped order would be written back swapped and still match. The getter checks in
    // the tests catch that.
    EXPECT_EQ(out, bytes) << key;
    return record;
}

TEST(RechargeShareRecordsTest, ChargeOrdersSignaturesAndTheVerificationReply) {
    auto order = RoundTrip<SaveChargeOrderReq>(Wire().str("8").str("ord").str("http://n").i32(6).b, "41025");
    EXPECT_EQ(order.getItemId(), "8");
    EXPECT_EQ(order.getChargePrice(), 6);
    // The leading 1 is checked only through the byte comparison.
    auto saved = RoundTrip<SaveChargeOrderResp>(Wire().i32(1).str("8").str("LO1").str("CH1").str("sig").b, "41026");
    EXPECT_EQ(saved.getOrderIdStr(), "LO1");
    EXPECT_EQ(saved.getVivoOrder(), "CH1");
    EXPECT_EQ(saved.getVivoSignature(), "sig");
    auto verified = RoundTrip<AppStoreRechargeResp>(Wire().i32(1).str("T-99").b, "41028");
    EXPECT_EQ(verified.getAppOrderId(), "T-99");
    // Neighbouring strings differ, so a field skipped or read twice shows up. The amount 69 is a
    // four-byte integer, while "6.9" after it is text, and the uid is the last string, "e".
    auto sign = RoundTrip<ChargeSignReq>(
        Wire().str("a").str("8").str("b").str("69 gold").str("offer").i32(69).str("6.9").str("c").str("e").b, "41029");
    EXPECT_EQ(sign.getBuyAmount(), 69);
    EXPECT_EQ(sign.getUid(), "e");
    auto signedOrder = RoundTrip<ChargeSignResp>(Wire().i32(1).str("b").str("8").str("S").b, "41030");
    EXPECT_EQ(signedOrder.getSign(), "S");
}

TEST(RechargeShareRecordsTest, VipGiftsAndPurchases) {
    EXPECT_EQ(RoundTrip<GetVipAwardReq>(Wire().i32(3).b, "42371").getVipNo(), 3);
    EXPECT_EQ(RoundTrip<GetVipAwardResp>(Wire().i32(1).i32(3).b, "42372").getVipNo(), 3);
    // After the leading 1 comes the entry count 2, then two pairs, (1, 0) and (2, 4), so index 1
    // holds number 2 with 4 bought.
    auto list = RoundTrip<QueryVipBuyResp>(Wire().i32(1).i32(2).i32(1).i32(0).i32(2).i32(4).b, "42386");
    // The size must stop the test on failure, because the next lines index the list.
    ASSERT_EQ(list.getQueryList().size(), 2u);
    EXPECT_EQ(list.getQueryList()[1]->getNo(), 2);
    EXPECT_EQ(list.getQueryList()[1]->getBuyNum(), 4);
    auto buy = RoundTrip<BuyVipLvAwardReq>(Wire().i32(2).i32(1).b, "42387");
    EXPECT_EQ(buy.getNum(), 1);
    EXPECT_EQ(RoundTrip<BuyVipLvAwardResp>(Wire().i32(1).i32(2).i32(5).b, "42388").getBuyNum(), 5);
}

TEST(RechargeShareRecordsTest, SaleBoxesAndSharing) {
    // The second 1 is the list count. In its single entry the sale number 2 follows 98, and the
    // quality 3 comes after the item string.
    auto boxes = RoundTrip<QuerySaleBoxResp>(
        Wire().i32(1).i32(1).i32(7).str("Box").i32(98).i32(2).str("2:38100001").i32(3).b, "42376");
    ASSERT_EQ(boxes.getQueryList().size(), 1u);
    EXPECT_EQ(boxes.getQueryList()[0]->getBoxName(), "Box");
    EXPECT_EQ(boxes.getQueryList()[0]->getItemSaleNum(), 2);
    EXPECT_EQ(boxes.getQueryList()[0]->getBoxQuality(), 3);
    EXPECT_EQ(RoundTrip<BuySaleBoxReq>(Wire().i32(7).b, "42377").getBoxId(), 7);
    // A record that never read its last field could also return 0 here, but it would leave four
    // bytes unread and fail in RoundTrip.
    EXPECT_EQ(RoundTrip<BuySaleBoxResp>(Wire().i32(1).i32(7).i32(0).b, "42384").getRemainBoxNum(), 0);
    // Each flag takes one byte, not four, and the differing values 1 and 2 reveal a swap.
    auto state = RoundTrip<QueryWeiXinResp>(Wire().i32(1).u8(1).u8(2).b, "45330");
    EXPECT_EQ(state.getFirstFlag(), 1);
    EXPECT_EQ(state.getDailyFlag(), 2);
    EXPECT_EQ(RoundTrip<ShareWeiXinResp>(Wire().i32(1).u8(2).u8(1).b, "45332").getDailyFlag(), 1);
    EXPECT_EQ(RoundTrip<WeiXinGetAwardReq>(Wire().u8(2).b, "45333").getAwardType(), 2);
    EXPECT_EQ(RoundTrip<WeiXinGetAwardResp>(Wire().i32(1).u8(1).b, "45334").getAwardType(), 1);
}

}  // namespace
}  // namespace game::recharge_share_records_test
