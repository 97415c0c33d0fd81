#pragma once
// The team battle's requests to the game server. So far the join: a player asks to join the
// team led by another role (an accepted invitation, or a tapped team line of the chat).
#include <cstdint>

namespace game {

class AttackMutualPVPMsgSender {
public:
    // 0xC037 MutualJoinTeamReq {leaderRoleId}; no wait indicator (the team screens answer).
    static void JoinTeam(int32_t roleId);
};

}  // namespace game
