/*
 * Describes the wire layout of the sale box and share reward messages. Each setSequnce only lists
 * field names in wire order, and each record is registered at the end, the list element
 * QuerySaleBoxRe included.
 */
#include "net/records/SaleShareRecords.h"

namespace game {

void QuerySaleBoxRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("boxId", 0);
    ps.add("boxName", 0);
    ps.add("costPrice", 0);
    ps.add("itemSaleNum", 0);
    ps.add("itemStr", 0);
    ps.add("boxQuality", 0);
}

void QuerySaleBoxResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    // The element class and the count field are given by name, so both strings must follow any
    // renaming; a count of 0 means an empty list.
    ps.addObjectArray("queryList", "QuerySaleBoxRe", "count");
}

void BuySaleBoxReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("boxId", 0);
}

void BuySaleBoxResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("boxId", 0);
    ps.add("remainBoxNum", 0);
}

void QueryWeiXinResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("firstFlag", 0);
    ps.add("dailyFlag", 0);
}

void ShareWeiXinResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    // Same layout as QueryWeiXinResp. Both flags are uint8_t, so swapping them would raise no
    // error, yet show the daily state as the first-share one.
    ps.add("firstFlag", 0);
    ps.add("dailyFlag", 0);
}

void WeiXinGetAwardReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("awardType", 0);
}

void WeiXinGetAwardResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("awardType", 0);
}

GAME_REGISTER_RECORD(QuerySaleBoxRe)
GAME_REGISTER_RECORD(QuerySaleBoxResp)
GAME_REGISTER_RECORD(BuySaleBoxReq)
GAME_REGISTER_RECORD(BuySaleBoxResp)
GAME_REGISTER_RECORD(QueryWeiXinResp)
GAME_REGISTER_RECORD(ShareWeiXinResp)
GAME_REGISTER_RECORD(WeiXinGetAwardReq)
GAME_REGISTER_RECORD(WeiXinGetAwardResp)

}  // namespace game
