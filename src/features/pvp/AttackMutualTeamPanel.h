#pragma once
// AttackMutualTeamPanel: the team screen of the real-time mutual attack (prefab
// "AttackMutualTeamPanel"): three places (`TeamMember`, x -310, 0 and 310) showing the leader,
// the members and the empty places, as the team replies and pushes fill them. Every member may
// invite friends through an empty place, choose heroes through the own place and leave through
// close (a dialog, then 0xC035; the screen closes on the reply); the leader alone removes
// members, posts the recruiting notice (0xC059, then a cool-down of "Condition125" seconds of
// engine time; 0 or below ends it at once) and starts team matching with three members.
// Main thread only.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/pvp/TeamMember.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class MutualJoinTeamResp;
class MutualLeftRefreshResp;
class MutualRefershResp;
class OpenMatchResp;

class AttackMutualTeamPanel : public engine::Behaviour {
public:
    static constexpr size_t kMaxMembers = 3;
    static constexpr int32_t kClickSound = 200068;
    static constexpr float kPlaceX[kMaxMembers] = {-310.0f, 0.0f, 310.0f};

    // The player leads a new team in place 0.
    void CreateTeam(const OpenMatchResp& resp);
    // The places from the member list (the leader first, the player last) when its count is 1
    // to 3; another count only logs "Members num is wrong when join the team！, num: " + count.
    void JoinTeam(const MutualJoinTeamResp& resp);
    // Empties the first place showing that role id.
    void KickOutTeam(int32_t roleId);
    // A member already shown is filled again; a newcomer takes the first empty place (none
    // empty: nothing changes).
    void RefreshAddMember(const MutualRefershResp& resp);
    // A member's temporary heroes (and the other fields) shown again.
    void TempHeroRefresh(const MutualRefershResp& resp);
    // A change of this team (ignored unless its leader is leadRoleId): 1 dismissed, 2 left,
    // 3 removed, 4 matching started, 5 matching cancelled; other kinds nothing.
    void RefreshTeam(const MutualLeftRefreshResp& resp);
    // Closes "MatchingPanel" when it is open.
    void CancelMatch();
    bool isExistMember(int32_t roleId) const;
    TeamMember* getTeamMemberByRoleId(int32_t roleId) const;

    void OnCloseHandler(engine::GameObject* go);
    void OnStartMatchHandler(engine::GameObject* go);
    void OnNoticeHandler(engine::GameObject* go);
    void okHandler(std::any param);

    // Occupied places.
    int32_t MemberCount() const { return totalNum; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    std::array<std::unique_ptr<TeamMember>, kMaxMembers> m_members;
    int32_t leadRoleId = 0;
    bool isLeader = false;
    uint8_t totalNum = 0;
    bool isStartCountDown = false;
    int32_t countDownTime = 0;
    float currentTime = 0;

private:
    void StartCountDown();
    void EndCountDown();
    void ShowNotice(const std::string& text);
    void ShowLeaderButtons(bool on);
    void Empty(TeamMember& place);
    void Close();

    engine::Ref<engine::GameObject> m_closeBtn, m_startMatchBtn, m_noticeBtn;
    engine::Ref<widgets::UILabel> m_noticeLabel;
    engine::Ref<widgets::UISprite> m_noticeBg;
};

}  // namespace game
