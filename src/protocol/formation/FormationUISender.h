#pragma once
// FormationUISender: the formation requests to the game server. Static, main thread. Those that
// wait open the wait indicator; with the game connection down it closes again and the id is
// logged (no retry, no argument check).
#include <cstdint>

#include "net/RecordClass.h"

namespace game {

class FightDeployRe;

class FormationUISender {
public:
    static constexpr int32_t SERVER_QUERY_HEROFORMATION_REQ = 0xA601;
    static constexpr int32_t SERVER_OP_HEROFOMATION_REQ = 0xA603;
    static constexpr int32_t SERVER_OP_SINGLEHEROFOMATION_REQ = 0xA605;

    // With a formation receiver in the scene: opens the wait indicator and sends
    // QueryFightDeployReq {deployType = the receiver's FormationType}. Without one nothing
    // happens: no reply could be handled.
    static void SendQueryFormationInfoRequest();
    // 0xA603 ModifyFightDeployReq {the receiver's FormationType, the list's size, the list},
    // without the wait indicator; nothing without a formation receiver. No screen calls it.
    static void SendChangeFormationInfoRequest(const RecordList<FightDeployRe>& list);
    // 0xA605 DeployChangeReq {changeType, position, heroId}: deploy (1) or take down (0). Sends
    // nothing while the hero list screen is open in campaign line-up mode (the campaign keeps
    // its own line-up).
    static void SendChangeHeroDeployStatusRequest(int32_t heroId, uint8_t changeType, uint8_t position);
    // Swapping two positions sends nothing.
    static void SendSwitchHeroDeployPoistionRequest(uint8_t pos1, uint8_t pos2);
};

}  // namespace game
