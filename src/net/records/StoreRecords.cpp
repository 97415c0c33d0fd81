/*
 * Lays out the store messages: querying an offer, refreshing it, buying from it and opening the
 * purchasable shops. Replies begin with a result, and those that charge the player end with a
 * sourceType and sourceChange pair.
 */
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
    // Compared with itemNum: 2 of 5 leaves three units, 5 of 5 is sold out.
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
    // Counts paid refreshes of the store, unlike StoreItemRe's field of the same name, which
    // counts units bought.
    ps.add("buyNum", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "StoreItemRe", "count");
    // Follows the variable-length list, so it is reached only after all count slots have been
    // passed.
    ps.add("leaveTime", 0);
}

void RefreshStoreReq::setSequnce(ProtocolSequence& ps) const {
    // Declared int32, so this request is wider than QueryStoreReq despite the identical field
    // list.
    ps.add("storeType", 0);
}

void RefreshStoreResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("storeType", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

void BuyReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("storeType", 0);
    ps.add("storeItemId", 0);
}

void BuyResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("storeType", 0);
    ps.add("storeItemId", 0);
    ps.add("buyNum", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

void QueryShopResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("goldShop", 0);
    ps.add("TurkShop", 0);
    ps.add("isBuyShop", 0);
    ps.add("isBuyTurkShop", 0);
}

void BuyShopReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("shopType", 0);
}

void BuyShopResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("shopType", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

// StoreItemRe is also named as text in QueryStoreResp; renaming the class means changing that
// string too, which the compiler does not check.
GAME_REGISTER_RECORD(QueryStoreReq)
GAME_REGISTER_RECORD(StoreItemRe)
GAME_REGISTER_RECORD(QueryStoreResp)
GAME_REGISTER_RECORD(RefreshStoreReq)
GAME_REGISTER_RECORD(RefreshStoreResp)
GAME_REGISTER_RECORD(BuyReq)
GAME_REGISTER_RECORD(BuyResp)
GAME_REGISTER_RECORD(QueryShopResp)
GAME_REGISTER_RECORD(BuyShopReq)
GAME_REGISTER_RECORD(BuyShopResp)

}  // namespace game
