#pragma once
// Records of the formation messages: the query (0xA601 / 0xA602), the whole line-up replaced
// (0xA603 / 0xA604), one hero deployed or taken down (0xA605 / 0xA606) and a camp position
// bought (0xA607 / 0xA608); two records of a position swap that is never sent. A formation
// entry is FightDeployRe {heroId, deployPos}. Big-endian, fields in wire order.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"
#include "net/records/FightDeployRecords.h"

namespace game {

// 0xA601, client -> game server: the formation of one kind.
class QueryFightDeployReq final : public MessageBody {
    GAME_RECORD(QueryFightDeployReq)
    GAME_FIELD(uint8_t, deployType, DeployType)  // FormationMsgReceiver::FormationType
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA602: the deployed heroes with their positions.
class QueryFightDeployResp final : public MessageBody {
    GAME_RECORD(QueryFightDeployResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, deployType, DeployType)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<FightDeployRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA603: the whole formation replaced (no screen sends it).
class ModifyFightDeployReq final : public MessageBody {
    GAME_RECORD(ModifyFightDeployReq)
    GAME_FIELD(uint8_t, deployType, DeployType)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<FightDeployRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA604: decoded, handled by no registered handler.
class ModifyFightDeployResp final : public MessageBody {
    GAME_RECORD(ModifyFightDeployResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<FightDeployRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA605: deploy hero `heroId` at `position` (changeType 1) or take it down from there (0);
// positions count from 1. Change type and position go before the hero id.
class DeployChangeReq final : public MessageBody {
    GAME_RECORD(DeployChangeReq)
    GAME_FIELD(uint8_t, changeType, ChangeType)
    GAME_FIELD(uint8_t, position, Position)
    GAME_FIELD(int32_t, heroId, HeroId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// A hero whose fight value changed with the new line-up (inside DeployChangeResp).
class DeployChangeJBRe final : public MessageBody {
    GAME_RECORD(DeployChangeJBRe)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, fightValue, FightValue)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA606: the hero moved (position 0: taken down) and its fight value; the hero it displaced
// (changeHeroId 0 or less: none) with its new position and fight value; further heroes whose
// fight value changed. The list starts empty.
class DeployChangeResp final : public MessageBody {
    GAME_RECORD(DeployChangeResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(uint8_t, position, Position)
    GAME_FIELD(int32_t, fightValue, FightValue)
    GAME_FIELD(int32_t, changeHeroId, ChangeHeroId)
    GAME_FIELD(uint8_t, changeHeroPosition, ChangeHeroPosition)
    GAME_FIELD(int32_t, changeHeroFightValue, ChangeHeroFightValue)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<DeployChangeJBRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Switching the heroes of two positions: records with no id, never sent.
class DeployPositionReq final : public MessageBody {
    GAME_RECORD(DeployPositionReq)
    GAME_FIELD(uint8_t, changePosition, ChangePosition)
    GAME_FIELD(uint8_t, beChangePosition, BeChangePosition)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class DeployPositionResp final : public MessageBody {
    GAME_RECORD(DeployPositionResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, changePosition, ChangePosition)
    GAME_FIELD(uint8_t, beChangePosition, BeChangePosition)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA607: buy camp position `position`.
class BuyDeployPosReq final : public MessageBody {
    GAME_RECORD(BuyDeployPosReq)
    GAME_FIELD(uint8_t, position, Position)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA608: the role's bought camp positions ("1" flags joined by ",") and the cost.
class BuyDeployPosResp final : public MessageBody {
    GAME_RECORD(BuyDeployPosResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, deployPosOpenStr, DeployPosOpenStr)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
