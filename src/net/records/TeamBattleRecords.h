#pragma once
// Team battle records: team forming and matchmaking and the result on the game server,
// the field items, NPC armies, kills and the end on the fight server. Big-endian; fields in wire
// order; a count field stands before its list and equals its length.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"
#include "net/records/PveFightRecords.h"

namespace game {

// ---- team forming and matchmaking (game server) ---------------------------------------------

// 0xC034: the own team is open (result 1) and the player is its first member.
class OpenMatchResp final : public MessageBody {
    GAME_RECORD(OpenMatchResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, name, Name)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, level, Level)
    GAME_FIELD(std::string, tempHeroId, TempHeroId)  // "" or "heroNo:colour,..."
    GAME_FIELD(int32_t, fightValue, FightValue)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC036: the own team is closed (result 1).
class CloseMatchResp final : public MessageBody {
    GAME_RECORD(CloseMatchResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC037, client -> game server: join the team led by this role.
class MutualJoinTeamReq final : public MessageBody {
    GAME_RECORD(MutualJoinTeamReq)
    GAME_FIELD(int32_t, leaderRoleId, LeaderRoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One team member: alone on 0xC046 (joined) and 0xC062 (temporary heroes changed), and the
// element of MutualJoinTeamResp.list.
class MutualRefershResp final : public MessageBody {
    GAME_RECORD(MutualRefershResp)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, name, Name)
    GAME_FIELD(int32_t, heroId, HeroId)  // main hero number; portrait texture heroId + "_t"
    GAME_FIELD(int32_t, level, Level)
    GAME_FIELD(std::string, tempHeroId, TempHeroId)  // "" or "heroNo:colour,..." in decimal
    GAME_FIELD(int32_t, fightValue, FightValue)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC038: on result 1 the members in order, the leader first, the joining player last.
class MutualJoinTeamResp final : public MessageBody {
    GAME_RECORD(MutualJoinTeamResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<MutualRefershResp>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC039, client -> game server: remove this member from the team.
class MakeLeaveReq final : public MessageBody {
    GAME_RECORD(MakeLeaveReq)
    GAME_FIELD(int32_t, memberRoleId, MemberRoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC040: on result 1, roleId is the member removed.
class MakeLeaveResp final : public MessageBody {
    GAME_RECORD(MakeLeaveResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, roleId, RoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC051, client -> game server: the leader invites this role.
class MutualInviteReq final : public MessageBody {
    GAME_RECORD(MutualInviteReq)
    GAME_FIELD(int32_t, memberRoleId, MemberRoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC054, to the inviter: 1 the invitation went out, else a game-error code.
class MutualInviteResultResp final : public MessageBody {
    GAME_RECORD(MutualInviteResultResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC052, to the invited player: who invites.
class MutualInviteResp final : public MessageBody {
    GAME_RECORD(MutualInviteResp)
    GAME_FIELD(int32_t, leaderRoleId, LeaderRoleId)
    GAME_FIELD(std::string, leaderRoleName, LeaderRoleName)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC048: a change of the team named by leaderRoleId. A changeType outside 1..5 decodes
// unchanged for the handler to ignore.
class MutualLeftRefreshResp final : public MessageBody {
    GAME_RECORD(MutualLeftRefreshResp)
    GAME_FIELD(uint8_t, changeType,
               ChangeType)  // 1 dismissed, 2 left, 3 removed, 4 matching started, 5 matching cancelled
    GAME_FIELD(int32_t, leaderRoleId, LeaderRoleId)
    GAME_FIELD(int32_t, roleId, RoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC041, client -> game server: start matchmaking.
class MutualMatchReq final : public MessageBody {
    GAME_RECORD(MutualMatchReq)
    GAME_FIELD(int32_t, matchType, MatchType)  // 1 single player, 2 the whole team
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC042: 1 = queued.
class MutualMatchResp final : public MessageBody {
    GAME_RECORD(MutualMatchResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC044: 1 = cancelled.
class MutualCancelResp final : public MessageBody {
    GAME_RECORD(MutualCancelResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// ---- result and counters (game server) ------------------------------------------------------

// 0xC056: a finished team battle; the lists become the result screens' card prizes and prizes.
class MutualPrizeResp final : public MessageBody {
    GAME_RECORD(MutualPrizeResp)
    GAME_FIELD(uint8_t, fightResult, FightResult)  // 2 won, any other value lost
    GAME_FIELD(int32_t, fpPrizeNum, FpPrizeNum)
    GAME_FIELD(RecordList<BattlePrize>, fpPrize, FpPrize)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<BattlePrize>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xC058: the team-battle fights the player has made.
class MutualFightCountResp final : public MessageBody {
    GAME_RECORD(MutualFightCountResp)
    GAME_FIELD(int32_t, fightCount, FightCount)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// ---- the field of the fight (fight server) --------------------------------------------------

// One item lying on the field.
class SceneItemVo final : public MessageBody {
    GAME_RECORD(SceneItemVo)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(uint8_t, itemType, ItemType)      // 0 a buff item, the only kind shown
    GAME_FIELD(int32_t, itemNo, ItemNo)          // not read by the client
    GAME_FIELD(std::string, effectNo, EffectNo)  // the model, loaded as effectNo + "/" + effectNo
    GAME_FIELD(float, px, Px)
    GAME_FIELD(float, py, Py)
    GAME_FIELD(float, pz, Pz)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC51: items that appear on the field.
class RefreshSceneItemResp final : public MessageBody {
    GAME_RECORD(RefreshSceneItemResp)
    GAME_FIELD(int32_t, itemCount, ItemCount)
    GAME_FIELD(RecordList<SceneItemVo>, voList, VoList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC52, client -> fight server: an own army has reached an item.
class PickupSceneItemReq final : public MessageBody {
    GAME_RECORD(PickupSceneItemReq)
    GAME_FIELD(int32_t, launcherObjId, LauncherObjId)
    GAME_FIELD(int32_t, itemObjId, ItemObjId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC53, the reply to the pick-up: the item is gone.
class DestroySceneItemResp final : public MessageBody {
    GAME_RECORD(DestroySceneItemResp)
    GAME_FIELD(int32_t, objId, ObjId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One neutral or side NPC army.
class SceneNpcVo final : public MessageBody {
    GAME_RECORD(SceneNpcVo)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(uint8_t, side, Side)
    GAME_FIELD(int32_t, npcNo, NpcNo)  // a Monster table row
    GAME_FIELD(float, sx, Sx)
    GAME_FIELD(float, sz, Sz)
    GAME_FIELD(float, ry, Ry)  // facing about the vertical axis, degrees
    GAME_FIELD(int32_t, hp, Hp)
    GAME_FIELD(int32_t, currentHp, CurrentHp)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC63: NPC armies that appear on the field.
class RefreshSceneNpcResp final : public MessageBody {
    GAME_RECORD(RefreshSceneNpcResp)
    GAME_FIELD(int32_t, npcCount, NpcCount)
    GAME_FIELD(RecordList<SceneNpcVo>, npcList, NpcList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC64: an NPC army moves towards (destX, destZ).
class MonsterMoveResp final : public MessageBody {
    GAME_RECORD(MonsterMoveResp)
    GAME_FIELD(int32_t, objId, ObjId)
    GAME_FIELD(float, destX, DestX)
    GAME_FIELD(float, destZ, DestZ)
    GAME_FIELD(float, moveSpeed, MoveSpeed)  // not read by the client
    GAME_FIELD(int32_t, time, Time)          // not read by the client
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC57: army aObjId killed army vObjId; the counts are bytes, so 255 at most.
class PlayerKillResp final : public MessageBody {
    GAME_RECORD(PlayerKillResp)
    GAME_FIELD(int32_t, aObjId, AObjId)
    GAME_FIELD(int32_t, vObjId, VObjId)
    GAME_FIELD(uint8_t, lastKillCount, LastKillCount)    // the killer's current streak, 0 none
    GAME_FIELD(uint8_t, totalKillCount, TotalKillCount)  // the killer's kills in this battle
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC65: the battle is over; the outcome comes with MutualPrizeResp.
class GameFinishResp final : public MessageBody {
    GAME_RECORD(GameFinishResp)
    GAME_FIELD(uint8_t, side, Side)  // not read by the client
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
