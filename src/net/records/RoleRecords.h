#pragma once
// Records of the role's data: the full role after log-in, its currencies and counters,
// another role's card, the stamina and energy pushes, renaming, gift codes, the tutorial
// progress, push settings and a few records the client declares but never carries.
// Fields in wire order, big-endian; lists start empty.
#include <cstdint>
#include <memory>
#include <string>

#include "net/MessageBody.h"
#include "net/records/BagRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/SoldierRecords.h"

namespace game {

// 0xA020, game server -> client; also nested as RoleDetailResp.roleInfo.
// The purchase counters are declared here stamina, energy, money; on the wire they come
// stamina, money, energy (setSequnce).
class QueryRoleInfoResp final : public MessageBody {
    GAME_RECORD(QueryRoleInfoResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, roleRace, RoleRace)
    GAME_FIELD(int32_t, maxFightValue, MaxFightValue)
    GAME_FIELD(int32_t, fightValueLv, FightValueLv)
    GAME_FIELD(int32_t, money, Money)  // currency of resource type 1
    GAME_FIELD(int32_t, coin, Coin)    // currency of resource type 2
    GAME_FIELD(int32_t, kuafuMoney, KuafuMoney)
    GAME_FIELD(int32_t, exploit, Exploit)
    GAME_FIELD(int32_t, courage, Courage)
    GAME_FIELD(int32_t, justice, Justice)
    GAME_FIELD(uint8_t, buySpTime, BuySpTime)          // stamina purchases today
    GAME_FIELD(uint8_t, buyEnergyTime, BuyEnergyTime)  // energy purchases today
    GAME_FIELD(uint8_t, buyMoneyTime, BuyMoneyTime)    // money purchases today
    GAME_FIELD(uint8_t, roleCompetitionState,
               RoleCompetitionState)  // 2, 4, 5, 7: a real-time fight was cut off
    GAME_FIELD(uint8_t, expLeftTimes1, ExpLeftTimes1)
    GAME_FIELD(uint8_t, expLeftTimes2, ExpLeftTimes2)
    GAME_FIELD(uint8_t, expLeftTimes3, ExpLeftTimes3)
    GAME_FIELD(uint8_t, expLeftTimes4, ExpLeftTimes4)
    GAME_FIELD(uint8_t, expLeftTimes5, ExpLeftTimes5)
    GAME_FIELD(uint8_t, expLeftTimes6, ExpLeftTimes6)
    GAME_FIELD(uint8_t, moneyLeftTimes, MoneyLeftTimes)
    GAME_FIELD(uint8_t, mutualFightTimes, MutualFightTimes)
    GAME_FIELD(uint8_t, attackFightTimes, AttackFightTimes)
    GAME_FIELD(uint8_t, biaoCheTimes, BiaoCheTimes)  // escorts today
    GAME_FIELD(uint8_t, changeRoleNameTimes, ChangeRoleNameTimes)
    GAME_FIELD(int32_t, clubContribution, ClubContribution)
    GAME_FIELD(int32_t, pvp3Money, Pvp3Money)
    GAME_FIELD(int16_t, buySkillPointTime, BuySkillPointTime)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA018, game server -> client: the full role after log-in.
// On the wire newBattle comes between the stage list and prizeCount, and lastRecoverSpTime
// before energy.
class RoleDetailResp final : public MessageBody {
    GAME_RECORD(RoleDetailResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::shared_ptr<QueryRoleInfoResp>, roleInfo, RoleInfo)
    GAME_FIELD(int32_t, heroCount, HeroCount)
    GAME_FIELD(RecordList<HeroDetailRe>, heroList, HeroList)
    GAME_FIELD(int32_t, bagEquipCount, BagEquipCount)
    GAME_FIELD(RecordList<EquipDetailRe>, bagEquipList, BagEquipList)
    GAME_FIELD(int32_t, roleBagCount, RoleBagCount)
    GAME_FIELD(RecordList<BagItemRe>, roleBagList, RoleBagList)
    GAME_FIELD(int32_t, battleCount, BattleCount)
    GAME_FIELD(RecordList<BattleDetailRe>, battleList, BattleList)
    GAME_FIELD(std::string, newBattle, NewBattle)  // the newly unlocked stage
    GAME_FIELD(int32_t, prizeCount, PrizeCount)
    GAME_FIELD(RecordList<ChapterDetailRe>, chapterList, ChapterList)
    GAME_FIELD(uint8_t, guideNo, GuideNo)                      // not read by the client
    GAME_FIELD(int32_t, sp, Sp)                                // stamina
    GAME_FIELD(int64_t, lastRecoverSpTime, LastRecoverSpTime)  // server ms
    GAME_FIELD(int32_t, energy, Energy)
    GAME_FIELD(int64_t, lastRecoverEnergyTime, LastRecoverEnergyTime)
    GAME_FIELD(std::string, curFuncOpenStr, CurFuncOpenStr)  // not read by the client
    GAME_FIELD(int32_t, soldierCount, SoldierCount)
    GAME_FIELD(RecordList<QuerySoldierInfoRe>, soldierList, SoldierList)
    GAME_FIELD(std::string, deployPosOpenStr, DeployPosOpenStr)  // opened deployment positions
    GAME_FIELD(int32_t, tech, Tech)                              // skill points
    GAME_FIELD(int64_t, lastRecoverTechTime, LastRecoverTechTime)
    GAME_FIELD(int32_t, accountId, AccountId)
    GAME_FIELD(int32_t, issuerID, IssuerID)
    GAME_FIELD(int32_t, serverId, ServerId)
    GAME_FIELD(std::string, hmacStr, HmacStr)  // signature used by the phone binding
    GAME_FIELD(std::string, qihooUserId, QihooUserId)
    GAME_FIELD(std::string, qihooToken, QihooToken)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA021, client -> game server.
class WatchRoleReq final : public MessageBody {
    GAME_RECORD(WatchRoleReq)
    GAME_FIELD(int64_t, roleId, RoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA022, game server -> client.
class WatchRoleResp final : public MessageBody {
    GAME_RECORD(WatchRoleResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, roleSex, RoleSex)
    GAME_FIELD(int32_t, maxFightValue, MaxFightValue)
    GAME_FIELD(int32_t, fightValueLv, FightValueLv)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA02C push: stamina now.
class NotifyRefSpResp final : public MessageBody {
    GAME_RECORD(NotifyRefSpResp)
    GAME_FIELD(int32_t, sp, Sp)
    GAME_FIELD(int64_t, lastRefSpTime, LastRefSpTime)
    GAME_FIELD(uint8_t, refFlag, RefFlag)  // 0: take the recovery time over
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA038 push: energy now.
class NotifyRefEgResp final : public MessageBody {
    GAME_RECORD(NotifyRefEgResp)
    GAME_FIELD(int32_t, energy, Energy)
    GAME_FIELD(int64_t, lastRefEgTime, LastRefEgTime)
    GAME_FIELD(uint8_t, refFlag, RefFlag)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA02A, client -> game server.
class ChangeNameReq final : public MessageBody {
    GAME_RECORD(ChangeNameReq)
    GAME_FIELD(std::string, roleName, RoleName)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA02B, game server -> client.
class ChangeNameResp final : public MessageBody {
    GAME_RECORD(ChangeNameResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, newRoleName, NewRoleName)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA02E, client -> game server: a gift code as typed.
class ActiveCodeReq final : public MessageBody {
    GAME_RECORD(ActiveCodeReq)
    GAME_FIELD(std::string, redeemCode, RedeemCode)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA02F, game server -> client (the reward comes by mail).
class ActiveCodeResp final : public MessageBody {
    GAME_RECORD(ActiveCodeResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA574, game server -> client: the tutorial progress.
class QueryGuideInfoResp final : public MessageBody {
    GAME_RECORD(QueryGuideInfoResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, rate, Rate)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA571, client -> game server.
class UpdateStepReq final : public MessageBody {
    GAME_RECORD(UpdateStepReq)
    GAME_FIELD(std::string, rate, Rate)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA572 and 0xA028, game server -> client.
class UpdateStepResp final : public MessageBody {
    GAME_RECORD(UpdateStepResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB303, client -> game server: one notification's new setting.
class HitPushInfoReq final : public MessageBody {
    GAME_RECORD(HitPushInfoReq)
    GAME_FIELD(int32_t, no, No)
    GAME_FIELD(uint8_t, state, State)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Read by no handler.
class HitPushInfoResp final : public MessageBody {
    GAME_RECORD(HitPushInfoResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, no, No)
    GAME_FIELD(uint8_t, state, State)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xB302, game server -> client.
class QueryPushInfoResp final : public MessageBody {
    GAME_RECORD(QueryPushInfoResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, rolePushStr, RolePushStr)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// ---- declared records no message of the client carries ----------------------------------

class RoleLevyRe final : public MessageBody {
    GAME_RECORD(RoleLevyRe)
    GAME_FIELD(int32_t, campNo, CampNo)
    GAME_FIELD(int64_t, levyTime, LevyTime)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class NotifyFuncOpenResp final : public MessageBody {
    GAME_RECORD(NotifyFuncOpenResp)
    GAME_FIELD(std::string, newFuncOpenStr, NewFuncOpenStr)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class ReconnectServerResp final : public MessageBody {
    GAME_RECORD(ReconnectServerResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
