/*
 * Fixes the join request's wire order: sceneNo first, then disConnectIntoScene.
 */
#include "protocol/scene/SceneRecords.h"

namespace game {

void RoleJoinSceneReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("sceneNo", 0);
    ps.add("disConnectIntoScene", 0);
}

GAME_REGISTER_RECORD(RoleJoinSceneReq)

}  // namespace game
