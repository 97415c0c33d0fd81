/*
 * Describes the layout of the city scene messages field by field and registers the record classes.
 * Each setSequnce lists member names in wire order and touches no values; the type of a field
 * comes from its GAME_FIELD declaration in the header. Nested records are named by class as text,
 * and an array also names the count field listed ahead of it.
 */
#include "net/records/SceneRecords.h"

namespace game {

namespace {
// SocialRecords and StateServerRecords write this text out themselves, so a change here does not
// reach them.
constexpr const char* kRes = "flashCode";
}

void SceneRolePointInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.addString("roleName", kRes, 0);
    ps.add("heroNo", 0);
    ps.add("pointX", 0);
    ps.add("pointY", 0);
    ps.add("pointZ", 0);
    ps.addString("equipNoStr", kRes, 0);
    ps.addString("clubName", kRes, 0);
}

void RoleJoinSceneReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("sceneNo", 0);
    ps.add("disConnectIntoScene", 0);
}

void RoleJoinSceneResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.add("sceneNo", 0);
    ps.add("sceneId", 0);
    ps.add("roleNum", 0);
    // The count precedes its elements: with roleNum 3, three SceneRolePointInfo layouts of eight
    // fields follow.
    ps.addObjectArray("rolePointList", "SceneRolePointInfo", "roleNum");
}

void UpdatePointReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("curPointX", 0);
    ps.add("curPointY", 0);
    ps.add("curPointZ", 0);
}

void QueryOtherAIReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("otherRoleId", 0);
    ps.add("arenaId", 0);
}

void OtherAddPointResp::setSequnce(ProtocolSequence& ps) const {
    ps.addObject("addRolePoint", "SceneRolePointInfo");
}

void DelPointResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("AIType", 0);
    ps.add("changeAIId", 0);
}

void OtherUpdatePointResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("AIType", 0);
    ps.add("changeAIId", 0);
    ps.add("curPointX", 0);
    ps.add("curPointY", 0);
    ps.add("curPointZ", 0);
}

void OtherHeroInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroNo", 0);
    ps.add("star", 0);
    ps.add("quality", 0);
    // Slot i is stored as i + 2, so slot 0 gives 2 and slot 3 gives 5.
    ps.add("deployStatus", 0);
}

void QueryOtherAIResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("otherRoleId", 0);
    ps.addString("otherRoleName", kRes, 0);
    // This layout belongs to HeroRecords; changing it there shifts fightValue and everything after
    // it here.
    ps.addObject("heroInfo", "HeroDetailRe");
    ps.add("fightValue", 0);
    ps.add("heroCount", 0);
    ps.addObjectArray("heroList", "OtherHeroInfo", "heroCount");
}

void NotifyUpdateNameResp::setSequnce(ProtocolSequence& ps) const {
    // Declared 32 bits wide here, but 64 bits in NotifyUpdateEquipResp.
    ps.add("roleId", 0);
    ps.addString("roleName", kRes, 0);
    ps.addString("clubName", kRes, 0);
}

void NotifyUpdateEquipResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.add("heroNo", 0);
    ps.addString("equipNoStr", kRes, 0);
}

GAME_REGISTER_RECORD(SceneRolePointInfo)
GAME_REGISTER_RECORD(RoleJoinSceneReq)
GAME_REGISTER_RECORD(RoleJoinSceneResp)
GAME_REGISTER_RECORD(UpdatePointReq)
GAME_REGISTER_RECORD(QueryOtherAIReq)
GAME_REGISTER_RECORD(OtherAddPointResp)
GAME_REGISTER_RECORD(DelPointResp)
GAME_REGISTER_RECORD(OtherUpdatePointResp)
GAME_REGISTER_RECORD(OtherHeroInfo)
GAME_REGISTER_RECORD(QueryOtherAIResp)
GAME_REGISTER_RECORD(NotifyUpdateNameResp)
GAME_REGISTER_RECORD(NotifyUpdateEquipResp)

}  // namespace game
