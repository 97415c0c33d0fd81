#include "net/records/StoreRecords.h"

namespace game {

void QueryStoreReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("storeType", 0);
}

void StoreItemRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("id", 0);
    ps.add("roleId", 0);
    ps.add("itemNo", 0);
    ps.add("itemNum", 0);
    ps.add("buyNum", 0);
    ps.add("costType", 0);
    ps.add("costNum", 0);
    ps.add("position", 0);
}

void QueryStoreResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("storeType", 0);
    ps.add("currencyType", 0);
    ps.add("currencyNum", 0);
    ps.add("refreshTime", 0);
    ps.add("buyNum", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "StoreItemRe", "count");
    ps.add("leaveTime", 0);
}

GAME_REGISTER_RECORD(QueryStoreReq)
GAME_REGISTER_RECORD(StoreItemRe)
GAME_REGISTER_RECORD(QueryStoreResp)

}  // namespace game
