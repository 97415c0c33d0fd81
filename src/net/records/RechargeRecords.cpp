/*
 * Describes the wire layout of the recharge, order and VIP messages. Each setSequnce hands the
 * ProtocolSequence its record's field names in the order they travel; it reads no field value, so
 * the layout is the same for every instance. The names are plain strings, which the compiler does
 * not check against the fields in the header, so a renamed field has to be changed in both places.
 * Each record is also registered, the element records of the two lists included.
 */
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
    // The count goes before the list because it tells how many ChargeBoxRe follow: with 2, two
    // pairs of chargeBoxNo and sellItemStr come next, with 0 none.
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

void SaveChargeOrderReq::setSequnce(ProtocolSequence& ps) const {
    // Text here, while PayBeforeCheckReq has an int32_t itemId: same name, different wire form.
    ps.add("itemId", 0);
    ps.add("orderStr", 0);
    ps.add("notifyUrl", 0);
    ps.add("chargePrice", 0);
}

void SaveChargeOrderResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("itemId", 0);
    ps.add("orderIdStr", 0);
    ps.add("vivoOrder", 0);
    ps.add("vivoSignature", 0);
}

void AppStoreRechargeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("appOrderId", 0);
}

void ChargeSignReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("appId", 0);
    ps.add("productId", 0);
    ps.add("orderId", 0);
    ps.add("productSubject", 0);
    ps.add("productBody", 0);
    ps.add("buyAmount", 0);
    ps.add("productPerPrice", 0);
    ps.add("createTime", 0);
    ps.add("uid", 0);
}

void ChargeSignResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    // The order number precedes the product number, the reverse of ChargeSignReq. Both are
    // strings, so a swap would go unnoticed and just exchange the two values.
    ps.add("orderId", 0);
    ps.add("productId", 0);
    ps.add("sign", 0);
}

void GetVipAwardReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("vipNo", 0);
}

void GetVipAwardResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("vipNo", 0);
}

void QueryVipBuyRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("no", 0);
    ps.add("buyNum", 0);
}

void QueryVipBuyResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("queryList", "QueryVipBuyRe", "count");
}

void BuyVipLvAwardReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("no", 0);
    ps.add("num", 0);
}

void BuyVipLvAwardResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("no", 0);
    // The row's total, not the amount just asked for: 2 bought before and a successful num of 3
    // give 5.
    ps.add("buyNum", 0);
}

GAME_REGISTER_RECORD(SaveChargeOrderReq)
GAME_REGISTER_RECORD(SaveChargeOrderResp)
GAME_REGISTER_RECORD(AppStoreRechargeResp)
GAME_REGISTER_RECORD(ChargeSignReq)
GAME_REGISTER_RECORD(ChargeSignResp)
GAME_REGISTER_RECORD(GetVipAwardReq)
GAME_REGISTER_RECORD(GetVipAwardResp)
GAME_REGISTER_RECORD(QueryVipBuyRe)
GAME_REGISTER_RECORD(QueryVipBuyResp)
GAME_REGISTER_RECORD(BuyVipLvAwardReq)
GAME_REGISTER_RECORD(BuyVipLvAwardResp)

}  // namespace game
