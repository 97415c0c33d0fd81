#include "net/records/RechargeRecords.h"

namespace game {

void ChargeBoxRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("chargeBoxNo", 0);
    ps.add("sellItemStr", 0);
}

void QueryVipShopResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("cardType", 0);
    ps.add("isBuyExtra", 0);
    ps.add("vipLv", 0);
    ps.add("totalCharge", 0);
    ps.add("getVipGiftStr", 0);
    ps.add("firstChargeSaleNoStr", 0);
    ps.add("count", 0);
    ps.addObjectArray("boxList", "ChargeBoxRe", "count");
}

void PayBeforeCheckReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("itemId");
}

void PayBeforeCheckResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("itemId", 0);
}

GAME_REGISTER_RECORD(ChargeBoxRe)
GAME_REGISTER_RECORD(QueryVipShopResp)
GAME_REGISTER_RECORD(PayBeforeCheckReq)
GAME_REGISTER_RECORD(PayBeforeCheckResp)

void AppStoreRechargeReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("pid");
    ps.add("amount");
    ps.add("transactionData");
    ps.add("transactionIdentifier");
}

GAME_REGISTER_RECORD(AppStoreRechargeReq)

}  // namespace game
