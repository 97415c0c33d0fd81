#pragma once
// Sale box and sharing records: the sale boxes of the gift screen's product page and their
// purchase, the share rewards' states, the share report's reply and the reward claim. Fields in
// wire order; the queries 0xA587 and 0xB111 and the share report 0xB113 are heads only.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

// One sale box: itemSaleNum how many can still be bought, itemStr "count:item;count:item"; boxQuality unused.
class QuerySaleBoxRe final : public MessageBody {
    GAME_RECORD(QuerySaleBoxRe)
    GAME_FIELD(int32_t, boxId, BoxId)
    GAME_FIELD(std::string, boxName, BoxName)
    GAME_FIELD(int32_t, costPrice, CostPrice)
    GAME_FIELD(int32_t, itemSaleNum, ItemSaleNum)
    GAME_FIELD(std::string, itemStr, ItemStr)
    GAME_FIELD(int32_t, boxQuality, BoxQuality)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA588: the sale boxes (the query 0xA587 is head only).
class QuerySaleBoxResp final : public MessageBody {
    GAME_RECORD(QuerySaleBoxResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<QuerySaleBoxRe>, queryList, QueryList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA589, client -> game server: buy one of box boxId.
class BuySaleBoxReq final : public MessageBody {
    GAME_RECORD(BuySaleBoxReq)
    GAME_FIELD(int32_t, boxId, BoxId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA590: the purchase, with how many of the box can still be bought.
class BuySaleBoxResp final : public MessageBody {
    GAME_RECORD(BuySaleBoxResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, boxId, BoxId)
    GAME_FIELD(int32_t, remainBoxNum, RemainBoxNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB112: the share rewards' states (0xB111 is head only): 0 not earned, 1 claimable, 2 taken.
class QueryWeiXinResp final : public MessageBody {
    GAME_RECORD(QueryWeiXinResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, firstFlag, FirstFlag)
    GAME_FIELD(uint8_t, dailyFlag, DailyFlag)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB114: the states after a share report (0xB113, head only).
class ShareWeiXinResp final : public MessageBody {
    GAME_RECORD(ShareWeiXinResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, firstFlag, FirstFlag)
    GAME_FIELD(uint8_t, dailyFlag, DailyFlag)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB115, client -> game server: awardType 1 the first-share reward, 2 the daily one.
class WeiXinGetAwardReq final : public MessageBody {
    GAME_RECORD(WeiXinGetAwardReq)
    GAME_FIELD(uint8_t, awardType, AwardType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB116: the reward taken, repeating its type.
class WeiXinGetAwardResp final : public MessageBody {
    GAME_RECORD(WeiXinGetAwardResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, awardType, AwardType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
