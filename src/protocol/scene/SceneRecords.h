#pragma once
// Records of the city scene messages. Big-endian, fields in wire order.
#include <cstdint>

#include "net/MessageBody.h"

namespace game {

// 0xAB04, client -> game server: enter a city scene.
class RoleJoinSceneReq final : public MessageBody {
    GAME_RECORD(RoleJoinSceneReq)
    GAME_FIELD(int32_t, sceneNo, SceneNo)  // the scene's number; 0: the role's own city
    GAME_FIELD(uint8_t, disConnectIntoScene,
               DisConnectIntoScene)  // 1 when joining again after a reconnection
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
