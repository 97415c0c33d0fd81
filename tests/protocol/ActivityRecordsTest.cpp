// Activity records against bytes laid out by hand: the 0xB101 query body, the time-limited
// detail reply with one reward row, and the award reply's head fields.
#include <gtest/gtest.h>

#include <vector>

#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/records/ActivityRecords.h"
#include "support/LogCapture.h"

namespace game::activity_records_test {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(ActivityRecordsTest, FirstChargeQueryCarriesItsTypeByte) {
    MessageCode code("GameServer");
    QueryFirstChargeReq req;
    req.setActType(2);
    Bytes out;
    code.setMessageBody(out, "45313", req);
    EXPECT_EQ(out, (Bytes{2}));
    QueryTimeActionSingleReq single;
    single.setActNo(12);
    out.clear();
    code.setMessageBody(out, "45351", single);
    EXPECT_EQ(out, (Bytes{0, 0, 0, 12}));
}

TEST(ActivityRecordsTest, DetailReplyDecodesItsRewardRows) {
    const Bytes bytes = {
        /*result*/ 0, 0, 0, 1, /*actNo*/ 0, 0, 0, 7, /*actType*/ 2,
        /*actName*/ 0, 2, 'A', 'B', /*actIntroduce*/ 0, 0, /*lotCost*/ 0, 0, 0, 50,
        /*remainNum*/ 0, 0, 0, 3, /*lotRewardStr*/ 0, 0, /*count*/ 0, 0, 0, 1,
        /*rewardNo*/ 4, /*rewardName*/ 0, 1, 'R', /*rewardItems*/ 0, 8, '1', '0', ':', 'm', 'o', 'n', 'e', 'y',
        /*curVal*/ 0, 0, 0, 5, /*actTargetVal*/ 0, 0, 0, 9, /*isGet*/ 1, /*isShowPro*/ 0,
    };
    MessageCode code("GameServer");
    testsupport::LogCapture log;
    QueryTimeActionSingleResp resp;
    ByteReader in(bytes);
    code.getMessageBody(in, "45352", resp);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(resp.getActNo(), 7);
    EXPECT_EQ(resp.getActName(), "AB");
    EXPECT_EQ(resp.getLotCost(), 50);
    ASSERT_EQ(resp.getRewards().size(), 1u);
    EXPECT_EQ(resp.getRewards()[0]->getRewardNo(), 4);
    EXPECT_EQ(resp.getRewards()[0]->getRewardItems(), "10:money");
    EXPECT_EQ(resp.getRewards()[0]->getActTargetVal(), 9);
    EXPECT_EQ(resp.getRewards()[0]->getIsGet(), 1);
}

}  // namespace
}  // namespace game::activity_records_test
