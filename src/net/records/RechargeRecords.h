#pragma once
// Recharge records: the recharge list with the player's VIP standing, and the purchase check.
// Fields in wire order; the list query (0xA581) is a head without a body.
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

}  // namespace game
