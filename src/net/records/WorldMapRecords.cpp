#include "net/records/WorldMapRecords.h"

namespace game {

void MapRolePointRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.addString("roleName", "flashCode", 0);
    ps.add("mainHeroNo", 0);
    ps.add("race", 0);
    ps.add("pointX", 0);
    ps.add("pointZ", 0);
    ps.add("status", 0);
    ps.add("fightValue", 0);
    ps.add("protectPVPTime", 0);
    ps.add("biaocheType", 0);
    ps.addString("clubName", "flashCode", 0);
    ps.add("roleLv", 0);
    ps.addString("equipNoStr", "flashCode", 0);
}

void SceneMineRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("mineId", 0);
    ps.add("position", 0);
    ps.add("mineNo", 0);
    ps.add("createTime", 0);
    ps.add("zlNum", 0);
}

GAME_REGISTER_RECORD(MapRolePointRe)
GAME_REGISTER_RECORD(SceneMineRe)

}  // namespace game
