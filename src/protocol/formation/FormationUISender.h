#pragma once
// FormationUISender: the formation requests to the game server. So far the formation query.
#include <cstdint>

namespace game {

class FormationUISender {
public:
    static constexpr int32_t SERVER_QUERY_HEROFORMATION_REQ = 0xA601;

    // With a formation receiver in the scene: opens the wait indicator and sends
    // QueryFightDeployReq {deployType = the receiver's FormationType}. Without one nothing
    // happens: no reply could be handled.
    static void SendQueryFormationInfoRequest();
};

}  // namespace game
