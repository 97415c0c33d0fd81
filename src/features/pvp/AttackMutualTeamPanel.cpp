#include "features/pvp/AttackMutualTeamPanel.h"

#include "core/Logger.h"
#include "features/pvp/MatchingPanel.h"
#include "model/RoleData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "net/records/TeamBattleRecords.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AttackMutualTeamPanel);

namespace {

AttackMutualTeamPanel::Member MemberOf(const MutualRefershResp& r) {
    AttackMutualTeamPanel::Member m;
    m.filled = true;
    m.roleId = r.getRoleId();
    m.name = r.getName();
    m.heroId = r.getHeroId();
    m.level = r.getLevel();
    m.tempHeroId = r.getTempHeroId();
    m.fightValue = r.getFightValue();
    return m;
}

}  // namespace

void AttackMutualTeamPanel::CreateTeam(const OpenMatchResp& resp) {
    members = {};
    Member& me = members[0];
    me.filled = true;
    me.roleId = resp.getRoleId();
    me.name = resp.getName();
    me.heroId = resp.getHeroId();
    me.level = resp.getLevel();
    me.tempHeroId = resp.getTempHeroId();
    me.fightValue = resp.getFightValue();
    leaderRoleId = me.roleId;
}

void AttackMutualTeamPanel::JoinTeam(const MutualJoinTeamResp& resp) {
    const int32_t count = resp.getCount();
    if (count < 1 || count > static_cast<int32_t>(kMaxMembers)) {
        Logger::LogError("Members num is wrong when join the team！, num: " + std::to_string(count));
        return;
    }
    members = {};
    const auto& list = resp.getList();
    for (size_t i = 0; i < static_cast<size_t>(count) && i < list.size(); ++i)
        if (list[i]) members[i] = MemberOf(*list[i]);
    leaderRoleId = members[0].roleId;
}

void AttackMutualTeamPanel::KickOutTeam(int32_t roleId) {
    for (Member& m : members)
        if (m.filled && m.roleId == roleId) m = Member{};
}

void AttackMutualTeamPanel::RefreshAddMember(const MutualRefershResp& resp) {
    for (Member& m : members) {
        if (m.filled) continue;
        m = MemberOf(resp);
        return;
    }
    Logger::LogError("team full, member " + std::to_string(resp.getRoleId()) + " not shown");
}

void AttackMutualTeamPanel::TempHeroRefresh(const MutualRefershResp& resp) {
    for (Member& m : members)
        if (m.filled && m.roleId == resp.getRoleId()) m = MemberOf(resp);
}

void AttackMutualTeamPanel::RefreshTeam(const MutualLeftRefreshResp& resp) {
    if (resp.getLeaderRoleId() != leaderRoleId) return;
    UIMgr* ui = UIMgr::Instance();
    const bool me = resp.getRoleId() == RoleData::Instance().GetRoleId();
    switch (resp.getChangeType()) {
        case 1:
            if (ui) ui->ShowWordTips(XmlFile::Instance().GetText("Dismiss_Team_Tips"));
            Close();
            break;
        case 2:
        case 3:
            if (!me) {
                KickOutTeam(resp.getRoleId());
                break;
            }
            if (resp.getChangeType() == 3 && ui) ui->ShowWordTips(XmlFile::Instance().GetText("Make_Leave_Team_Tips"));
            Close();
            break;
        case 4:
            if (engine::Transform* t = ui ? ui->OpenUI("MatchingPanel") : nullptr)
                if (auto* matching = t->gameObject()->GetComponent<MatchingPanel>())
                    matching->initMatch(MatchingType::AttackMutualPvp);
            break;
        case 5:
            if (ui) ui->CloseUI("MatchingPanel");
            break;
        default: break;
    }
}

int32_t AttackMutualTeamPanel::MemberCount() const {
    int32_t n = 0;
    for (const Member& m : members) n += m.filled ? 1 : 0;
    return n;
}

void AttackMutualTeamPanel::Close() {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("AttackMutualTeamPanel");
}

}  // namespace game
