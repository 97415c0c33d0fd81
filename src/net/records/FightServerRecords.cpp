/*
 * Lays out the real-time fight messages field by field, from the fight-ready reply through log-in,
 * battle set-up and result to the arena standing. Each setSequnce fills the passed
 * ProtocolSequence and touches no member, so the order of its calls is the message format. The
 * largest message, CreateBattleDataResp, nests three levels deep: participants hold armies, and
 * armies hold skills. Lists refer to their element record and their count field by name, and the
 * closing block registers the records defined here.
 */
#include "net/records/FightServerRecords.h"

namespace game {

void FightReadyResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("fightType", 0);
    ps.addString("server", "flashCode", 0);
    ps.addString("uuid", "flashCode", 0);
}

void LoginFightServerReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.addString("uuid", "flashCode", 0);
    ps.add("reconnect", 0);
}

void LoginFightServerResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("tempRoleId", 0);
}

void SkillInfoVo::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("skillNo", 0);
    ps.add("level", 0);
    ps.add("position", 0);
}

void WarriorDataVo::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("isMain", 0);
    ps.add("skillControl", 0);
    ps.add("heroNo", 0);
    ps.add("group", 0);
    ps.add("deployStatus", 0);
    ps.add("heroLevel", 0);
    ps.add("heroStar", 0);
    ps.add("heroQuality", 0);
    ps.add("emilitLevel", 0);
    ps.add("soldierHP", 0);
    ps.add("soldierCurHP", 0);
    ps.add("ad", 0);
    ps.add("attack", 0);
    ps.add("defend", 0);
    ps.add("speed", 0);
    ps.add("hp", 0);
    ps.add("currentHp", 0);
    ps.add("sx", 0);
    ps.add("sz", 0);
    ps.add("ry", 0);
    ps.add("attackRange", 0);
    ps.add("lookRange", 0);
    ps.add("attackSpeed", 0);
    ps.add("bulletSpeed", 0);
    ps.add("rotateSpeed", 0);
    ps.add("skillCount", 0);
    // An army with three skills carries skillCount 3, three SkillInfoVo records and then
    // equipNoStr. A count that differs from the list would therefore also misplace the text behind
    // it and whatever follows this army.
    ps.addObjectArray("warriorSkillList", "SkillInfoVo", "skillCount");
    ps.addString("equipNoStr", "flashCode", 0);
}

// Armies travel inside their participant. WarriorDataVo has no side field, so the side of an army
// is known only from the RoleInfoVo that contains it.
void RoleInfoVo::setSequnce(ProtocolSequence& ps) const {
    ps.add("fightRoleId", 0);
    ps.addString("nickName", "flashCode", 0);
    ps.add("stage", 0);
    ps.add("integral", 0);
    ps.add("side", 0);
    ps.add("skillUsedGroup", 0);
    ps.add("warriorDataCount", 0);
    ps.addObjectArray("warriorDataList", "WarriorDataVo", "warriorDataCount");
}

void BattleBuildingVo::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("hp", 0);
    ps.add("currentHp", 0);
    ps.addString("npcNo", "flashCode", 0);
    ps.add("side", 0);
    ps.add("buildingIndex", 0);
}

// Four lists follow one another, each directly behind its own count, so a pair can only be moved
// or extended as a whole. With 2 participants, no buildings, 5 NPCs and no buffs the tail reads 2,
// two RoleInfoVo, 0, 5, five SceneNpcVo, 0.
void CreateBattleDataResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("battleType", 0);
    ps.add("gameTime", 0);
    ps.add("morale", 0);
    ps.addString("npcGwNo", "flashCode", 0);
    ps.add("roleInfoCount", 0);
    ps.addObjectArray("roleInfoList", "RoleInfoVo", "roleInfoCount");
    ps.add("battleBuildingCount", 0);
    ps.addObjectArray("buildingVoList", "BattleBuildingVo", "battleBuildingCount");
    ps.add("soldierCount", 0);
    // The count of npcList is called soldierCount; the text must name that field, since no
    // npcCount exists.
    ps.addObjectArray("npcList", "SceneNpcVo", "soldierCount");
    ps.add("buffCount", 0);
    ps.addObjectArray("buffList", "SceneItemVo", "buffCount");
}

void BeginCountDownResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("countDownTime", 0);
    // The text repeats the member's spelling in the header, so the two have to be changed
    // together.
    ps.add("gameTiem", 0);
}

void GameOverInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("temRoleId", 0);
    ps.add("winner", 0);
    ps.add("point", 0);
    ps.add("money", 0);
}

void GameOverResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("gameOverInfos", "GameOverInfo", "count");
}

// Starts directly with the standing and has no result field. The five fields from competitionValue
// to stageState come in the same order in QueryInfoResp, but there they stand behind result,
// winTimes and loseTimes.
void EndFightResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("competitionValue", 0);
    ps.add("competitionStage", 0);
    ps.add("stageWinTimes", 0);
    ps.add("stageLoseTimes", 0);
    ps.add("stageState", 0);
    ps.add("isWin", 0);
    ps.add("targetRank", 0);
    ps.add("targetLevel", 0);
    ps.addString("targetRoleName", "flashCode", 0);
    ps.add("fpPrizeNum", 0);
    ps.addObjectArray("fpPrize", "BattlePrize", "fpPrizeNum");
}

void PlayerQuitGameResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void ReCityFightResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void SubmitFightResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void CancelFightResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void QueryInfoResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("winTimes", 0);
    ps.add("loseTimes", 0);
    ps.add("competitionValue", 0);
    ps.add("competitionStage", 0);
    ps.add("stageWinTimes", 0);
    ps.add("stageLoseTimes", 0);
    ps.add("stageState", 0);
    ps.add("rankNum", 0);
    // A single text rather than a counted list: "3,5" carries two ranks without any count field
    // before it.
    ps.addString("competitionAward", "flashCode", 0);
    ps.add("stageAward", 0);
}

void QueryRankReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("startIndex", 0);
}

void QueryRankRes::setSequnce(ProtocolSequence& ps) const {
    ps.add("rankNum", 0);
    ps.add("militaryRank", 0);
    ps.addString("name", "flashCode", 0);
    ps.add("level", 0);
    ps.add("roleId", 0);
    ps.add("heroId", 0);
}

void QueryRankResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("count", 0);
    ps.addObjectArray("list", "QueryRankRes", "count");
}

// Here level precedes militaryRank, while EndFightResp puts targetRank before targetLevel. The
// level is an int32_t and the rank a uint8_t, so copying the order from one record to the other
// would misread both.
void FightHistoryRes::setSequnce(ProtocolSequence& ps) const {
    ps.add("isWin", 0);
    ps.add("level", 0);
    ps.add("militaryRank", 0);
    ps.addString("roleName", "flashCode", 0);
}

void FightHistoryResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("count", 0);
    ps.addObjectArray("list", "FightHistoryRes", "count");
}

void GetAwardReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("stage", 0);
}

void GetAwardResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("stage", 0);
}

void TestConnectReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.addString("uuid", "flashCode", 0);
}

// Has no leading result, unlike LoginFightServerResp. Read with this layout, a log-in reply of
// result 1 and tempRoleId 57 would yield tempRoleId 1.
void TestConnectResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("tempRoleId", 0);
}

void JionBattleResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("objId", 0);
}

// Ends with the same building, NPC and buff pairs as CreateBattleDataResp, but lists the armies
// directly instead of inside RoleInfoVo. It therefore says nothing about which participant or side
// an army belongs to, and it has no battleType or npcGwNo.
void PlayerRecDataSycResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("gameTime", 0);
    ps.add("morale", 0);
    ps.add("warriorDataCount", 0);
    ps.addObjectArray("warriorDataList", "WarriorDataVo", "warriorDataCount");
    ps.add("battleBuildingCount", 0);
    ps.addObjectArray("buildingVoList", "BattleBuildingVo", "battleBuildingCount");
    ps.add("soldierCount", 0);
    ps.addObjectArray("npcList", "SceneNpcVo", "soldierCount");
    ps.add("buffCount", 0);
    ps.addObjectArray("buffList", "SceneItemVo", "buffCount");
}

void WarriorDataSycVo::setSequnce(ProtocolSequence& ps) const {
    ps.add("objId", 0);
    ps.add("heroHp", 0);
    ps.add("soldierHp", 0);
    ps.add("px", 0);
    ps.add("pz", 0);
    ps.add("ry", 0);
}

void StringVo::setSequnce(ProtocolSequence& ps) const {
    ps.addString("value", "flashCode", 0);
}

// Covers the records defined here. The element types SceneNpcVo, SceneItemVo and BattlePrize,
// which the lists above also name, come in through the included record headers and are not part of
// this block.
GAME_REGISTER_RECORD(FightReadyResp)
GAME_REGISTER_RECORD(LoginFightServerReq)
GAME_REGISTER_RECORD(LoginFightServerResp)
GAME_REGISTER_RECORD(SkillInfoVo)
GAME_REGISTER_RECORD(WarriorDataVo)
GAME_REGISTER_RECORD(RoleInfoVo)
GAME_REGISTER_RECORD(BattleBuildingVo)
GAME_REGISTER_RECORD(CreateBattleDataResp)
GAME_REGISTER_RECORD(BeginCountDownResp)
GAME_REGISTER_RECORD(GameOverInfo)
GAME_REGISTER_RECORD(GameOverResp)
GAME_REGISTER_RECORD(EndFightResp)
GAME_REGISTER_RECORD(PlayerQuitGameResp)
GAME_REGISTER_RECORD(ReCityFightResp)
GAME_REGISTER_RECORD(SubmitFightResp)
GAME_REGISTER_RECORD(CancelFightResp)
GAME_REGISTER_RECORD(QueryInfoResp)
GAME_REGISTER_RECORD(QueryRankReq)
GAME_REGISTER_RECORD(QueryRankRes)
GAME_REGISTER_RECORD(QueryRankResp)
GAME_REGISTER_RECORD(FightHistoryRes)
GAME_REGISTER_RECORD(FightHistoryResp)
GAME_REGISTER_RECORD(GetAwardReq)
GAME_REGISTER_RECORD(GetAwardResp)
GAME_REGISTER_RECORD(TestConnectReq)
GAME_REGISTER_RECORD(TestConnectResp)
GAME_REGISTER_RECORD(JionBattleResp)
GAME_REGISTER_RECORD(PlayerRecDataSycResp)
GAME_REGISTER_RECORD(WarriorDataSycVo)
GAME_REGISTER_RECORD(StringVo)

}  // namespace game
