#pragma once
// The level of one soldier kind, as the role detail reply lists the soldiers.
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

}  // namespace game
