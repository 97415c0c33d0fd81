#pragma once
// World boss records: the boss and the player's standing (0xD125), the bought-off challenge
// wait (0xD127), the damage upload no code sends (0xD128) and its reply (0xD12B). The world
// boss screen sends 0xD124 and 0xD126 as heads and registers the handlers itself. 0xD12A's
// body is not read; `BossDeathBrocastResp` and `BossUpHurtResp` are tied to no id.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

class QueryWorldBossResp final : public MessageBody {
    GAME_RECORD(QueryWorldBossResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, rank, Rank)
    GAME_FIELD(int64_t, bestAttHp, BestAttHp)
    GAME_FIELD(int64_t, todayAttHp, TodayAttHp)
    GAME_FIELD(int64_t, nextTime, NextTime)  // server milliseconds of the next challenge
    GAME_FIELD(int64_t, allHp, AllHp)
    GAME_FIELD(int64_t, nowHp, NowHp)
    GAME_FIELD(int32_t, bossLv, BossLv)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD127 (the record's name is the wire's own, lower-case first).
class refreshTimeResp final : public MessageBody {
    GAME_RECORD(refreshTimeResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)  // negative for a payment
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class UpBossHpReq final : public MessageBody {
    GAME_RECORD(UpBossHpReq)
    GAME_FIELD(int32_t, sequenceId, SequenceId)
    GAME_FIELD(int32_t, bossLostHp, BossLostHp)
    GAME_FIELD(int64_t, fightId, FightId)
    GAME_FIELD(int32_t, fightServerId, FightServerId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class UpBossHpResp final : public MessageBody {
    GAME_RECORD(UpBossHpResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, sequenceId, SequenceId)  // not read
    GAME_FIELD(int32_t, bossCurHp, BossCurHp)    // not read
    GAME_FIELD(uint8_t, bossIsDeath, BossIsDeath)  // not read
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class BossDeathBrocastResp final : public MessageBody {
    GAME_RECORD(BossDeathBrocastResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, bossNo, BossNo)
    GAME_FIELD(int32_t, bossHurt, BossHurt)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class BossUpHurtResp final : public MessageBody {
    GAME_RECORD(BossUpHurtResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, bossNo, BossNo)
    GAME_FIELD(int32_t, lostHp, LostHp)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
