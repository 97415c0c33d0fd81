#pragma once
// SceneMsgSender: the city scene requests to the game server. So far joining a scene.
#include <cstdint>

namespace game {

class SceneMsgSender {
public:
    static constexpr int32_t SERVER_JOIN_SCENE_REQ = 0xAB04;

    // Opens the wait indicator and sends RoleJoinSceneReq {sceneNo = targetSceneNo,
    // disConnectIntoScene = 1 when reqRoles} as the request kept for re-sending: a reconnection
    // before the reply sends it again, so the player still reaches the city.
    static void JoinScene(bool reqRoles, int32_t targetSceneNo);
};

}  // namespace game
