#pragma once
// The store records: the offer query (0xA101) and its reply (0xA102) with the slot record, the
// paid refresh (0xA103/0xA104), a purchase (0xA105/0xA106), the query of the two purchasable
// shops (0xA107 head only / 0xA108) and the purchase of one (0xA109/0xA110). One set serves every
// store type (ShopType); storeType is one byte except in the refresh pair, where it is an int32.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

// 0xA101, client -> game server: the offer of one store.
class QueryStoreReq final : public MessageBody {
    GAME_RECORD(QueryStoreReq)
    GAME_FIELD(uint8_t, storeType, StoreType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One slot of a store's offer.
class StoreItemRe final : public MessageBody {
    GAME_RECORD(StoreItemRe)
    GAME_FIELD(int32_t, id, Id)          // sent back as the buy request's storeItemId
    GAME_FIELD(int32_t, roleId, RoleId)  // the owning role; not read
    GAME_FIELD(int32_t, itemNo, ItemNo)
    GAME_FIELD(int32_t, itemNum, ItemNum)  // units offered
    GAME_FIELD(int32_t, buyNum, BuyNum)    // units bought; sold out at itemNum
    GAME_FIELD(uint8_t, costType, CostType)
    GAME_FIELD(int32_t, costNum, CostNum)
    GAME_FIELD(int32_t, position, Position)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class QueryStoreResp final : public MessageBody {
    GAME_RECORD(QueryStoreResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, storeType, StoreType)
    GAME_FIELD(uint8_t, currencyType, CurrencyType)  // a source type of the role's resources
    GAME_FIELD(int64_t, currencyNum, CurrencyNum)    // the player's amount of it
    GAME_FIELD(int64_t, refreshTime, RefreshTime)    // server ms of the next refresh; 0 none
    GAME_FIELD(int32_t, buyNum, BuyNum)              // manual refreshes paid for so far
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<StoreItemRe>, list, List)
    GAME_FIELD(int64_t, leaveTime, LeaveTime)  // server ms at which a temporary store closes
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA103, client -> game server: a paid refresh of a store's offer.
class RefreshStoreReq final : public MessageBody {
    GAME_RECORD(RefreshStoreReq)
    GAME_FIELD(int32_t, storeType, StoreType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA104: the refresh's price as a source change of the role's resources.
class RefreshStoreResp final : public MessageBody {
    GAME_RECORD(RefreshStoreResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, storeType, StoreType)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA105, client -> game server: one slot of a store's offer.
class BuyReq final : public MessageBody {
    GAME_RECORD(BuyReq)
    GAME_FIELD(uint8_t, storeType, StoreType)
    GAME_FIELD(int32_t, storeItemId, StoreItemId)  // StoreItemRe::id
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA106: the slot bought, how many units, and the price as a source change.
class BuyResp final : public MessageBody {
    GAME_RECORD(BuyResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, storeType, StoreType)
    GAME_FIELD(int32_t, storeItemId, StoreItemId)
    GAME_FIELD(int32_t, buyNum, BuyNum)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA108: which of the two purchasable shops (store 7: shop type 1, store 9: shop type 2) are
// open now and which were bought.
class QueryShopResp final : public MessageBody {
    GAME_RECORD(QueryShopResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, goldShop, GoldShop)
    GAME_FIELD(int32_t, TurkShop, TurkShop)
    GAME_FIELD(int32_t, isBuyShop, IsBuyShop)
    GAME_FIELD(int32_t, isBuyTurkShop, IsBuyTurkShop)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA109, client -> game server: buys the opening of a shop (1 store 7, 2 store 9).
class BuyShopReq final : public MessageBody {
    GAME_RECORD(BuyShopReq)
    GAME_FIELD(uint8_t, shopType, ShopType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA110.
class BuyShopResp final : public MessageBody {
    GAME_RECORD(BuyShopResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, shopType, ShopType)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
