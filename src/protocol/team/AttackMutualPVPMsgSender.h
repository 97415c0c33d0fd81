#pragma once
// AttackMutualPVPMsgSender: the team battle's requests to the game server. So far the
// cancelling of a team matching, which leaving or failing a real-time fight also sends, and the
// join (an accepted invitation, or a tapped team line of the chat).
#include <cstdint>

namespace game {

class AttackMutualPVPMsgSender {
public:
    static constexpr int32_t SERVER_MUTUAL_CANCEL_REQ = 0xC043;

    // Cancels the team's matching: 0xC043, head only.
    static void MutualCancel();
    // 0xC037 MutualJoinTeamReq {leaderRoleId}; no wait indicator (the team screens answer).
    static void JoinTeam(int32_t roleId);
};

}  // namespace game
