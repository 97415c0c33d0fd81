// The store, shop, rank and building records against bodies laid out by hand from the wire
// description: each decodes to the end of its bytes and encodes back to the same bytes, and a
// few fields read as they were laid out (the 32-bit store type of the refresh pair, the 16-bit
// page, the mutual-attack list without a result, the nested soldier lists).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/RecordClass.h"
#include "net/records/BuildingRecords.h"
#include "net/records/RankRecords.h"
#include "net/records/StoreRecords.h"
#include "support/LogCapture.h"

namespace game::store_rank_records_test {
namespace {

using Bytes = std::vector<uint8_t>;

struct Case {
    const char* record;
    Bytes body;
};

const Case kCases[] = {
    {"RefreshStoreReq", {/*storeType int32*/ 0, 0, 0, 8}},
    {"RefreshStoreResp", {/*result*/ 0, 0, 0, 1, /*storeType int32*/ 0, 0, 0, 4, /*sourceType*/ 2,
                          /*sourceChange -20*/ 0xFF, 0xFF, 0xFF, 0xEC}},
    {"BuyReq", {/*storeType*/ 1, /*storeItemId*/ 0, 0, 0x01, 0x91}},
    {"BuyResp", {/*result*/ 0, 0, 0, 1, /*storeType*/ 5, /*storeItemId*/ 0, 0, 0x01, 0xF5, /*buyNum*/ 0, 0, 0, 2,
                 /*sourceType*/ 28, /*sourceChange -60*/ 0xFF, 0xFF, 0xFF, 0xC4}},
    {"QueryShopResp", {/*result*/ 0, 0, 0, 1, /*goldShop*/ 0, 0, 0, 1, /*TurkShop*/ 0, 0, 0, 0,
                       /*isBuyShop*/ 0, 0, 0, 0, /*isBuyTurkShop*/ 0, 0, 0, 1}},
    {"BuyShopReq", {/*shopType*/ 2}},
    {"BuyShopResp", {/*result*/ 0, 0, 0, 1, /*shopType*/ 1, /*sourceType*/ 2, /*sourceChange -100*/ 0xFF, 0xFF, 0xFF, 0x9C}},
    {"QueryStoreResp", {/*result*/ 0, 0, 0, 1, /*storeType*/ 4, /*currencyType*/ 2, /*currencyNum*/ 0, 0, 0, 0, 0, 0, 1, 0xF4,
                        /*refreshTime*/ 0, 0, 0x01, 0x8C, 0, 0, 0x2E, 0xE0, /*buyNum*/ 0, 0, 0, 0, /*count*/ 0, 0, 0, 0,
                        /*leaveTime*/ 0, 0, 0, 0, 0, 0, 0, 9}},
    {"RankReq", {/*rankType*/ 2, /*page int16*/ 0, 1}},
    {"RankResp", {/*result*/ 0, 0, 0, 1, /*rankType int32*/ 0, 0, 0, 3, /*count*/ 0, 0, 0, 1,
                  /*roleId*/ 0, 0, 0, 42, /*heroNo*/ 0x01, 0xC9, 0xC3, 0x84, /*level*/ 0, 0, 0, 22, /*name*/ 0, 3, 'E', 'r', 'i',
                  /*perMax*/ 0, 0, 0, 0, 0, 0, 0xEA, 0x60, /*param*/ 0, 0, 0, 0, 0, 0x02, 0x49, 0xF0, /*rankNum*/ 0, 0, 0, 1,
                  /*myRank*/ 0, 0, 0, 0, /*myParam*/ 0, 0, 0, 0, 0, 0, 0, 0, /*myPerMax*/ 0, 0, 0, 0, 0, 0, 0, 5}},
    {"MutualQueryRankResp", {/*myRank -1*/ 0xFF, 0xFF, 0xFF, 0xFF, /*myValue*/ 0, 0, 0, 0, /*count*/ 0, 0, 0, 1,
                             /*scroeValue*/ 0, 0, 0x03, 0x70, /*name*/ 0, 3, 'D', 'o', 'v', /*roleId*/ 0, 0, 0, 41,
                             /*heroNo*/ 0x01, 0xC9, 0xC3, 0x85, /*level*/ 0, 0, 0, 25}},
    {"BuildReq", {/*buildingId*/ 0, 0, 0, 7, /*buildType*/ 0, 0, 0, 2}},
    {"BuildResp", {/*result*/ 0, 0, 0, 1, /*buildingId*/ 0, 0, 0, 7}},
    {"BuildingInfoReq", {/*userId*/ 0, 0, 0, 31}},
    {"BuildingInfoResp", {/*result*/ 0, 0, 0, 1, /*buildingSize*/ 0, 0, 0, 1,
                          /*buildingId*/ 0, 0, 0, 7, /*collect*/ 1, /*soliderProSize*/ 0, 0, 0, 2,
                          /*soliderType*/ 0, 0, 0, 1, /*level*/ 0, 0, 0, 3, /*soliderType*/ 0, 0, 0, 2, /*level*/ 0, 0, 0, 1}},
    {"BuildingQueueReq", {/*userId*/ 0, 0, 0, 32}},
    {"BuildingQueueResp", {/*result*/ 0, 0, 0, 1, /*listSize*/ 0, 0, 0, 2, /*state*/ 0, 0, 0, 1, /*time*/ 0, 0, 0x0E, 0x10,
                           /*state*/ 0, 0, 0, 0, /*time*/ 0, 0, 0, 0}},
};

std::shared_ptr<MessageBody> Decode(const Case& c) {
    MessageCode code("GameServer");
    auto body = RecordRegistry::CreateBody(c.record);
    if (!body) return nullptr;
    ByteReader in(c.body);
    code.getMessageBody(in, "0", *body);
    EXPECT_EQ(in.Remaining(), 0u) << c.record;
    return body;
}

TEST(StoreRankRecordsTest, EveryBodyDecodesAndEncodesBackToTheSameBytes) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.record);
        testsupport::LogCapture log;
        auto body = Decode(c);
        ASSERT_NE(body, nullptr) << "not registered";
        EXPECT_TRUE(log.Lines().empty());
        MessageCode code("GameServer");
        Bytes out;
        code.setMessageBody(out, "0", *body);
        EXPECT_EQ(out, c.body);
    }
}

const Case& Find(const char* record) {
    for (const Case& c : kCases)
        if (std::string(c.record) == record) return c;
    throw std::runtime_error(record);
}

TEST(StoreRankRecordsTest, FieldsReadAsLaidOut) {
    auto refresh = RecordCast<RefreshStoreResp>(Decode(Find("RefreshStoreResp")));
    ASSERT_TRUE(refresh);
    EXPECT_EQ(refresh->getStoreType(), 4);
    EXPECT_EQ(refresh->getSourceChange(), -20);

    auto store = RecordCast<QueryStoreResp>(Decode(Find("QueryStoreResp")));
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getCurrencyNum(), 500);
    EXPECT_EQ(store->getRefreshTime(), 0x018C00002EE0);
    EXPECT_TRUE(store->getList().empty());
    EXPECT_EQ(store->getLeaveTime(), 9);  // after the empty list

    auto rank = RecordCast<RankResp>(Decode(Find("RankResp")));
    ASSERT_TRUE(rank);
    ASSERT_EQ(rank->getList().size(), 1u);
    EXPECT_EQ(rank->getList()[0]->getName(), "Eri");
    EXPECT_EQ(rank->getList()[0]->getParam(), 150000);
    EXPECT_EQ(rank->getList()[0]->getPerMax(), 60000);
    EXPECT_EQ(rank->getMyPerMax(), 5);

    auto mutual = RecordCast<MutualQueryRankResp>(Decode(Find("MutualQueryRankResp")));
    ASSERT_TRUE(mutual);
    EXPECT_EQ(mutual->getMyRank(), -1);
    ASSERT_EQ(mutual->getList().size(), 1u);
    EXPECT_EQ(mutual->getList()[0]->getScroeValue(), 880);
    EXPECT_EQ(mutual->getList()[0]->getLevel(), 25);

    auto buildings = RecordCast<BuildingInfoResp>(Decode(Find("BuildingInfoResp")));
    ASSERT_TRUE(buildings);
    ASSERT_EQ(buildings->getBuildingList().size(), 1u);
    const auto& building = buildings->getBuildingList()[0];
    EXPECT_EQ(building->getCollect(), 1);
    ASSERT_EQ(building->getSoliderProVoList().size(), 2u);
    EXPECT_EQ(building->getSoliderProVoList()[1]->getSoliderType(), 2);
    EXPECT_EQ(building->getSoliderProVoList()[0]->getLevel(), 3);
}

}  // namespace
}  // namespace game::store_rank_records_test
