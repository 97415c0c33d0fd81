/*
 * Lists, record by record, the fields of the magic item messages in the order they travel. Each
 * setSequnce is const and only appends names to the ProtocolSequence it is given, so the layout is
 * the order of the calls. The strings tie it together: they name the fields, and for a list also
 * the record type of its elements and the field with their number.
 */
#include "net/records/MagicRecords.h"

namespace game {

void RoleWeaponInfoRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("weaponId", 0);
    ps.add("exp", 0);
    ps.add("level", 0);
    ps.add("position", 0);
    ps.add("weaponNo", 0);
}

void QueryRoleWeaponInfoResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    // The third argument names the length field listed just before: with count 2, two
    // RoleWeaponInfoRe follow.
    ps.addObjectArray("list", "RoleWeaponInfoRe", "count");
}

void EquipWeaponReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("weaponId", 0);
    ps.add("equipPosition", 0);
}

void EquipWeaponResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("weaponId", 0);
    ps.add("equipPosition", 0);
    ps.add("heroId", 0);
    ps.add("fightValue", 0);
}

void UpgradeWeaponReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("weaponId", 0);
    ps.add("weaponIds", 0);
}

void UpgradeWeaponResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("weaponId", 0);
    ps.add("result", 0);
    ps.add("delWeaponIds", 0);
    ps.add("level", 0);
    ps.add("exp", 0);
    ps.add("heroId", 0);
    ps.add("fightValue", 0);
}

void NotifyNewWeaponResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("count", 0);
    ps.addObjectArray("list", "RoleWeaponInfoRe", "count");
}

// A list refers to its element type by string, so renaming RoleWeaponInfoRe means changing this
// line and both "list" entries together; the compiler does not check the strings.
GAME_REGISTER_RECORD(RoleWeaponInfoRe)
GAME_REGISTER_RECORD(QueryRoleWeaponInfoResp)
GAME_REGISTER_RECORD(EquipWeaponReq)
GAME_REGISTER_RECORD(EquipWeaponResp)
GAME_REGISTER_RECORD(UpgradeWeaponReq)
GAME_REGISTER_RECORD(UpgradeWeaponResp)
GAME_REGISTER_RECORD(NotifyNewWeaponResp)

}  // namespace game
