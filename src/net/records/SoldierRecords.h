#pragma once
// The level of one soldier kind, as the role detail reply lists the soldiers, and the soldier
// upgrade request (0xA413) and reply (0xA414).
#include <cstdint>

#include "net/MessageBody.h"

namespace game {

class QuerySoldierInfoRe final : public MessageBody {
    GAME_RECORD(QuerySoldierInfoRe)
    GAME_FIELD(uint8_t, soldierType, SoldierType)
    GAME_FIELD(int32_t, level, Level)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Try to raise soldier kind `soldierType` (1 to 5) one level, offering `coin` extra gold.
class UpgradeSoldierReq final : public MessageBody {
    GAME_RECORD(UpgradeSoldierReq)
    GAME_FIELD(uint8_t, soldierType, SoldierType)
    GAME_FIELD(int32_t, coin, Coin)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// `level` after the attempt: the stored level when it failed (result still 1, costs still
// taken). `soruceNum` is spelled as the wire has it.
class UpgradeSoldierResp final : public MessageBody {
    GAME_RECORD(UpgradeSoldierResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, soldierType, SoldierType)
    GAME_FIELD(int32_t, level, Level)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, soruceNum, SoruceNum)
    GAME_FIELD(int32_t, costCoin, CostCoin)  // the extra gold spent (resource type 2)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
