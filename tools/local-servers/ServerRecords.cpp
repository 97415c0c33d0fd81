#include "ServerRecords.h"

// Defined, not registered: the client's own classes of these names, once it has them, keep the
// registry's names.
namespace localservers {

void QueryRoleWeaponInfoResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "RoleWeaponInfoRe", "count");
}

GAME_DEFINE_RECORD(QueryRoleWeaponInfoResp)

}  // namespace localservers
