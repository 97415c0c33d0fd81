#pragma once
// Training, defence and mutual-attack matching records: the match request (0xE001) and the
// matched opponent (0xE002), the defence activity's attempts (0xE006; 0xE005 is a head), and
// the experience and money activity records no code sends or reads (no ids).
#include <cstdint>
#include <string>

#include "net/MessageBody.h"
#include "net/records/ArenaRecords.h"

namespace game {

// 0xE001, client -> game server: the mutual-attack kind chosen.
class AttackAnotherMatchReq final : public MessageBody {
    GAME_RECORD(AttackAnotherMatchReq)
    GAME_FIELD(int32_t, attType, AttType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xE002: the matched opponent. `sildeRoleLevel` is the wire's own spelling.
class AttackAnotherMatchResp final : public MessageBody {
    GAME_RECORD(AttackAnotherMatchResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, remainTime, RemainTime)  // attempts left
    GAME_FIELD(int32_t, sideRoleId, SideRoleId)
    GAME_FIELD(std::string, sideRoleName, SideRoleName)
    GAME_FIELD(int32_t, sildeRoleLevel, SildeRoleLevel)
    GAME_FIELD(int32_t, sideRoleFightValue, SideRoleFightValue)
    GAME_FIELD(int32_t, matchHeroListSize, MatchHeroListSize)
    GAME_FIELD(RecordList<FightDeployDetailRe>, matchHeroList, MatchHeroList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xE006: the defence activity's attempts left.
class QueryDefendResp final : public MessageBody {
    GAME_RECORD(QueryDefendResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, remainTime, RemainTime)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// ---- Kept for the wire contract: no message id, nothing sends or reads them ----

class ExpActivityReq final : public MessageBody {
    GAME_RECORD(ExpActivityReq)
    GAME_FIELD(uint8_t, levelType, LevelType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class ExpActivityResp final : public MessageBody {
    GAME_RECORD(ExpActivityResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, levelType, LevelType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class MoneyActivityReq final : public MessageBody {
    GAME_RECORD(MoneyActivityReq)
    GAME_FIELD(uint8_t, levelType, LevelType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class MoneyActivityResp final : public MessageBody {
    GAME_RECORD(MoneyActivityResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, level, Level)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
