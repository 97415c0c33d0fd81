#pragma once
// AttackMutualTeamPanel: the team screen of the team battle (prefab "AttackMutualTeamPanel").
// So far its content: the leader and up to three member slots as the team messages fill
// them; its buttons come with the team-battle screens.
#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"

namespace game {

class MutualJoinTeamResp;
class MutualLeftRefreshResp;
class MutualRefershResp;
class OpenMatchResp;

class AttackMutualTeamPanel : public engine::Behaviour {
public:
    static constexpr size_t kMaxMembers = 3;

    struct Member {
        bool filled = false;
        int32_t roleId = 0;
        std::string name;
        int32_t heroId = 0;
        int32_t level = 0;
        std::string tempHeroId;
        int32_t fightValue = 0;
    };

    // The player leads a new team in the first slot.
    void CreateTeam(const OpenMatchResp& resp);
    // The slots from the member list when its count is 1 to 3, the first member leading;
    // another count only logs "Members num is wrong when join the team！, num: " + count.
    void JoinTeam(const MutualJoinTeamResp& resp);
    // Empties that member's slot.
    void KickOutTeam(int32_t roleId);
    // A joining member takes the first free slot (none free: logged, ignored).
    void RefreshAddMember(const MutualRefershResp& resp);
    // An existing member's display (heroes, level, fight value) changes.
    void TempHeroRefresh(const MutualRefershResp& resp);
    // A change of this team (leaderRoleId its leader): 1 dismissed ("Dismiss_Team_Tips", the
    // panel closes); 2 left, 3 removed (the slot empties, or the panel closes when it is the
    // player, a removal showing "Make_Leave_Team_Tips"); 4 matching started ("MatchingPanel"
    // opened); 5 matching cancelled (closed). Other teams and kinds: nothing.
    void RefreshTeam(const MutualLeftRefreshResp& resp);

    int32_t MemberCount() const;

    int32_t leaderRoleId = 0;
    std::array<Member, kMaxMembers> members;

private:
    void Close();
};

}  // namespace game
