#pragma once
// Recharge records: the recharge list with the player's VIP standing, the purchase check, the
// App Store verification, the channel orders and signatures, the VIP gifts and purchases. Fields
// in wire order; the list query (0xA581) and the VIP purchase query (0xA591) are heads without a
// body.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

// One sale box: chargeBoxNo its product number, sellItemStr "count:item;count:item".
class ChargeBoxRe final : public MessageBody {
    GAME_RECORD(ChargeBoxRe)
    GAME_FIELD(int32_t, chargeBoxNo, ChargeBoxNo)
    GAME_FIELD(std::string, sellItemStr, SellItemStr)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA582: cardType picks the card products (0: 1-3, 1: 4-5, 2: 6, 3: none), isBuyExtra 1 leaves
// out product 7; getVipGiftStr one ","-entry per taken VIP package; firstChargeSaleNoStr the
// type-8 products shown without tags, joined by ",".
class QueryVipShopResp final : public MessageBody {
    GAME_RECORD(QueryVipShopResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, cardType, CardType)
    GAME_FIELD(uint8_t, isBuyExtra, IsBuyExtra)
    GAME_FIELD(uint8_t, vipLv, VipLv)
    GAME_FIELD(int32_t, totalCharge, TotalCharge)
    GAME_FIELD(std::string, getVipGiftStr, GetVipGiftStr)
    GAME_FIELD(std::string, firstChargeSaleNoStr, FirstChargeSaleNoStr)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<ChargeBoxRe>, boxList, BoxList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA585, client -> game server: may this product be bought now.
class PayBeforeCheckReq final : public MessageBody {
    GAME_RECORD(PayBeforeCheckReq)
    GAME_FIELD(int32_t, itemId, ItemId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA586: the check's answer, repeating the product number.
class PayBeforeCheckResp final : public MessageBody {
    GAME_RECORD(PayBeforeCheckResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, itemId, ItemId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA043, client -> game server: an App Store transaction to verify (the receipt without its
// trailing line feed).
class AppStoreRechargeReq final : public MessageBody {
    GAME_RECORD(AppStoreRechargeReq)
    GAME_FIELD(std::string, pid, Pid)
    GAME_FIELD(int32_t, amount, Amount)
    GAME_FIELD(std::string, transactionData, TransactionData)
    GAME_FIELD(std::string, transactionIdentifier, TransactionIdentifier)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA041, client -> game server: a channel order saved (itemId the product number as text, chargePrice the price's whole part).
class SaveChargeOrderReq final : public MessageBody {
    GAME_RECORD(SaveChargeOrderReq)
    GAME_FIELD(std::string, itemId, ItemId)
    GAME_FIELD(std::string, orderStr, OrderStr)
    GAME_FIELD(std::string, notifyUrl, NotifyUrl)
    GAME_FIELD(int32_t, chargePrice, ChargePrice)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA042: the saved order: the product number, the server's order, the channel's order and signature.
class SaveChargeOrderResp final : public MessageBody {
    GAME_RECORD(SaveChargeOrderResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, itemId, ItemId)
    GAME_FIELD(std::string, orderIdStr, OrderIdStr)
    GAME_FIELD(std::string, vivoOrder, VivoOrder)
    GAME_FIELD(std::string, vivoSignature, VivoSignature)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA044: the verification's result and the verified purchase (released from the store component's receipts).
class AppStoreRechargeResp final : public MessageBody {
    GAME_RECORD(AppStoreRechargeResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, appOrderId, AppOrderId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA045, client -> game server: an order for the server to sign.
class ChargeSignReq final : public MessageBody {
    GAME_RECORD(ChargeSignReq)
    GAME_FIELD(std::string, appId, AppId)
    GAME_FIELD(std::string, productId, ProductId)
    GAME_FIELD(std::string, orderId, OrderId)
    GAME_FIELD(std::string, productSubject, ProductSubject)
    GAME_FIELD(std::string, productBody, ProductBody)
    GAME_FIELD(int32_t, buyAmount, BuyAmount)
    GAME_FIELD(std::string, productPerPrice, ProductPerPrice)
    GAME_FIELD(std::string, createTime, CreateTime)
    GAME_FIELD(std::string, uid, Uid)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA046: the signed order.
class ChargeSignResp final : public MessageBody {
    GAME_RECORD(ChargeSignResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, orderId, OrderId)
    GAME_FIELD(std::string, productId, ProductId)
    GAME_FIELD(std::string, sign, Sign)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA583, client -> game server: the gift package of VIP level vipNo.
class GetVipAwardReq final : public MessageBody {
    GAME_RECORD(GetVipAwardReq)
    GAME_FIELD(int32_t, vipNo, VipNo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA584: the VIP gift taken, repeating the level.
class GetVipAwardResp final : public MessageBody {
    GAME_RECORD(GetVipAwardResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, vipNo, VipNo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One VIP purchase row: no its VIP purchase table row, buyNum how many were bought.
class QueryVipBuyRe final : public MessageBody {
    GAME_RECORD(QueryVipBuyRe)
    GAME_FIELD(int32_t, no, No)
    GAME_FIELD(int32_t, buyNum, BuyNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA592: the VIP purchases bought so far (the query 0xA591 is head only).
class QueryVipBuyResp final : public MessageBody {
    GAME_RECORD(QueryVipBuyResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<QueryVipBuyRe>, queryList, QueryList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA593, client -> game server: buy num of VIP purchase row no.
class BuyVipLvAwardReq final : public MessageBody {
    GAME_RECORD(BuyVipLvAwardReq)
    GAME_FIELD(int32_t, no, No)
    GAME_FIELD(int32_t, num, Num)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA594: the purchase, with the row's new bought count.
class BuyVipLvAwardResp final : public MessageBody {
    GAME_RECORD(BuyVipLvAwardResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, no, No)
    GAME_FIELD(int32_t, buyNum, BuyNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
