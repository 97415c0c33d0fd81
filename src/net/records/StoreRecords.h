#pragma once
// The store query (0xA101), its offer reply (0xA102) and the slot record; one set serves every
// store type.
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

}  // namespace game
