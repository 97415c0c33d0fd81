#include "net/records/MagicRecords.h"

namespace game {

void RoleWeaponInfoRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("weaponId", 0);
    ps.add("exp", 0);
    ps.add("level", 0);
    ps.add("position", 0);
    ps.add("weaponNo", 0);
}

GAME_REGISTER_RECORD(RoleWeaponInfoRe)

}  // namespace game
