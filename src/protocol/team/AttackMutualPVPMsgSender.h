#pragma once
// AttackMutualPVPMsgSender: the team battle's requests. Game-server ids go to the game server,
// the pick-up (0xFC52) to the fight server (the client routes 0xFC01 to 0xFC99 there). Only
// opening and closing a team, matching and cancelling open the wait indicator: their four
// replies close it.
#include <cstdint>

namespace game {

class AttackMutualPVPMsgSender {
public:
    enum class MatchType : int32_t { Single_Match = 1, Mutil_Match = 2 };

    static constexpr int32_t SERVER_MUTUAL_CANCEL_REQ = 0xC043;

    // 0xC033, head only, wait indicator: the player opens a team.
    static void OpenMatch();
    // 0xC035, head only, wait indicator: the leader closes the team.
    static void CloseMatch();
    // 0xC037 MutualJoinTeamReq {leaderRoleId}; no wait indicator (the team screens answer).
    static void JoinTeam(int32_t roleId);
    // 0xC039 MakeLeaveReq {memberRoleId}: that member leaves the team.
    static void MakeLeave(int32_t roleId);
    // 0xC041 MutualMatchReq {matchType}, wait indicator.
    static void MutualMatch(MatchType type);
    // Cancels the team's matching: 0xC043, head only, wait indicator.
    static void MutualCancel();
    // 0xC051 MutualInviteReq {memberRoleId}.
    static void MutualInvite(int32_t memberRoleId);
    // 0xC059, head only: the leader advertises the team in chat.
    static void MutualShare();
    // 0xC061, head only: the player's temporary heroes changed.
    static void MutualTempHeroRefresh();
    // 0xFC52 PickupSceneItemReq {launcherObjId, itemObjId}.
    static void PickupSceneItem(int32_t warriorObjId, int32_t itemObjId);
};

}  // namespace game
