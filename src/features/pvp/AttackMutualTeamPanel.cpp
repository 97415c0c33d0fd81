/*
 * Shows a team of up to three places and keeps it in step with the server's replies and pushes.
 * Awake builds the places and binds the buttons, so it has to run before CreateTeam or JoinTeam,
 * which set the leader and the first members. After that RefreshAddMember, TempHeroRefresh and
 * RefreshTeam change single places, found by role id or by the Invite state that marks a free one.
 * The button handlers only send requests or show dialogs and tips; members change when the server
 * answers. totalNum follows the occupied places and decides whether team matching may start. Apart
 * from this, Update runs the cool-down of the notice button.
 */
#include "features/pvp/AttackMutualTeamPanel.h"

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "features/pvp/MatchingPanel.h"
#include "features/pvp/RankPageRows.h"
#include "features/stages/PanelChildren.h"
#include "model/RoleData.h"
#include "net/records/TeamBattleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/team/AttackMutualPVPMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AttackMutualTeamPanel);

namespace {

constexpr const char* kPanelName = "AttackMutualTeamPanel";
// Engine seconds between two steps of the notice cool-down.
constexpr float kTick = 1.0f;
using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;
using State = TeamMember::MemberState;

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(AttackMutualTeamPanel::kClickSound);
}

// A floating tip: a dialog without handlers, cancel button or captions.
void Tip(const char* key) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText(key));
}

// One body for the different team records, which share these getter names. It writes the role's
// data only; the place's state and totalNum are left to the caller.
template <class R>
void Fill(TeamMember& place, const R& r) {
    place.initRoleData(r.getName(), r.getLevel(), r.getFightValue(), r.getRoleId(), r.getHeroId(), r.getTempHeroId());
}

}  // namespace

void AttackMutualTeamPanel::Awake() {
    engine::Transform* root = transform();
    m_closeBtn = panel::Child(root, "RealPanel/Window/BtnClose");
    m_startMatchBtn = panel::Child(root, "RealPanel/MatchButton");
    m_noticeBtn = panel::Child(root, "RealPanel/NoticeButton");
    m_noticeLabel = panel::ChildComponent<widgets::UILabel>(root, "RealPanel/NoticeButton/Label");
    m_noticeBg = panel::ChildComponent<widgets::UISprite>(root, "RealPanel/NoticeButton/Background");
    ShowNotice(XmlFile::Instance().GetFixedText("AttackMutualPvp_4"));
    engine::Transform* team = root->Find("RealPanel/Team");
    engine::GameObject* member = panel::Child(root, "RealPanel/Team/Member");
    for (size_t i = 0; i < kMaxMembers; ++i) {
        // Every place is built from the same "Member" object under the same parent, so name and
        // position have to be set per place: index 2 becomes "Member2" at x 310.
        m_members[i] = std::make_unique<TeamMember>(member, team);
        if (engine::GameObject* go = m_members[i]->MemberGo()) {
            go->set_name("Member" + std::to_string(i));
            go->transform()->set_localPosition(engine::Vector3(kPlaceX[i], 0, 0));
        }
    }
    auto bind = [this](engine::GameObject* go, void (AttackMutualTeamPanel::*handler)(engine::GameObject*)) {
        if (go) Listener::Get(go)->onClick += Click(this, handler);
    };
    bind(m_closeBtn.get(), &AttackMutualTeamPanel::OnCloseHandler);
    bind(m_startMatchBtn.get(), &AttackMutualTeamPanel::OnStartMatchHandler);
    bind(m_noticeBtn.get(), &AttackMutualTeamPanel::OnNoticeHandler);
}

void AttackMutualTeamPanel::OnDestroy() {
    // On quit neither the handlers nor the places are cleared, as the scene's objects go down with
    // the application.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    auto unbind = [this](engine::GameObject* go, void (AttackMutualTeamPanel::*handler)(engine::GameObject*)) {
        if (go) Listener::Get(go)->onClick -= Click(this, handler);
    };
    unbind(m_closeBtn.get(), &AttackMutualTeamPanel::OnCloseHandler);
    unbind(m_startMatchBtn.get(), &AttackMutualTeamPanel::OnStartMatchHandler);
    unbind(m_noticeBtn.get(), &AttackMutualTeamPanel::OnNoticeHandler);
    for (auto& place : m_members)
        if (place) place->Clear();
}

void AttackMutualTeamPanel::ShowNotice(const std::string& text) {
    if (m_noticeLabel) m_noticeLabel->set_text(text);
}

void AttackMutualTeamPanel::ShowLeaderButtons(bool on) {
    if (m_startMatchBtn) m_startMatchBtn->SetActive(on);
    if (m_noticeBtn) m_noticeBtn->SetActive(on);
}

void AttackMutualTeamPanel::Close() {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

// ---- the team from the server ----------------------------------------------------------------

void AttackMutualTeamPanel::CreateTeam(const OpenMatchResp& resp) {
    // RefreshTeam compares each push with this id, so it is stored before anything that can return
    // early.
    leadRoleId = resp.getRoleId();
    isLeader = true;
    ShowLeaderButtons(true);
    TeamMember* place = m_members[0].get();
    if (!place) return;
    Fill(*place, resp);
    // As the callers use them, the first flag is true only where this client leads the team, the
    // second marks the player's own place and the third an occupied one.
    place->ChangeMemberState(true, true, true);
    place->SetState(State::Mine);
    // Adds to the present count, so a panel without members is expected here.
    ++totalNum;
}

void AttackMutualTeamPanel::JoinTeam(const MutualJoinTeamResp& resp) {
    // Done before the count is checked, so a rejected list hides the leader's buttons too.
    // isLeader is not written here and keeps its initial false.
    ShowLeaderButtons(false);
    const int32_t count = resp.getCount();
    if (count < 1 || count > static_cast<int32_t>(kMaxMembers)) {
        Logger::LogError("Members num is wrong when join the team！, num: " + std::to_string(count));
        return;
    }
    const auto& list = resp.getList();
    // The shorter of the two numbers limits the loop: 3 announced and 2 sent fills two places and
    // logs the difference, while 2 announced and 3 sent ignores the third record.
    const size_t n = std::min(static_cast<size_t>(count), list.size());
    if (n < static_cast<size_t>(count))
        Logger::LogError("team join: " + std::to_string(count) + " members announced, " + std::to_string(list.size()) +
                         " sent");
    for (size_t i = 0; i < n; ++i) {
        // An empty record leaves its place untouched and is not counted.
        if (!list[i] || !m_members[i]) continue;
        if (i == 0) leadRoleId = list[i]->getRoleId();
        // The player is the last record handled: with n = 3 that is index 2, with n = 1 index 0,
        // which is then the leader's record as well.
        const bool own = i + 1 == n;
        Fill(*m_members[i], *list[i]);
        m_members[i]->ChangeMemberState(false, own, true);
        m_members[i]->SetState(own ? State::Mine : State::Null);
        ++totalNum;
    }
}

void AttackMutualTeamPanel::Empty(TeamMember& place) {
    place.ChangeMemberState(false, false, false);
    // Invite is what RefreshAddMember looks for, so this state makes the place available to the
    // next newcomer.
    place.SetState(State::Invite);
    // totalNum is an unsigned byte: taking 1 from 0 would wrap to 255 and pass the member check in
    // OnStartMatchHandler.
    if (totalNum > 0) --totalNum;
}

void AttackMutualTeamPanel::KickOutTeam(int32_t roleId) {
    if (TeamMember* place = getTeamMemberByRoleId(roleId)) Empty(*place);
}

void AttackMutualTeamPanel::RefreshAddMember(const MutualRefershResp& resp) {
    // The search by role id comes first, so a repeated push for a shown member neither takes a
    // second place nor counts twice.
    if (TeamMember* shown = getTeamMemberByRoleId(resp.getRoleId())) {
        Fill(*shown, resp);
        return;
    }
    for (auto& place : m_members) {
        // Places are tried from index 0 up, so with places 1 and 2 free the newcomer goes to place
        // 1.
        if (!place || place->State() != State::Invite) continue;
        Fill(*place, resp);
        place->ChangeMemberState(isLeader, false, true);
        // Only the leader's client gives the newcomer the TeamMember state; on the other clients
        // the place is Null, as for the other members in JoinTeam.
        place->SetState(isLeader ? State::TeamMember : State::Null);
        ++totalNum;
        return;
    }
    Logger::LogError("team full, member " + std::to_string(resp.getRoleId()) + " not shown");
}

void AttackMutualTeamPanel::TempHeroRefresh(const MutualRefershResp& resp) {
    // An unknown role id is ignored, and state and count stay as they are, since nobody joins or
    // leaves here.
    if (TeamMember* place = getTeamMemberByRoleId(resp.getRoleId())) Fill(*place, resp);
}

void AttackMutualTeamPanel::RefreshTeam(const MutualLeftRefreshResp& resp) {
    // leadRoleId comes from CreateTeam or JoinTeam; until one of them has set it, it is 0 and a
    // push naming another leader is dropped.
    if (resp.getLeaderRoleId() != leadRoleId) return;
    const bool me = resp.getRoleId() == RoleData::Instance().GetRoleId();
    switch (resp.getChangeType()) {
        case 1:
            CancelMatch();
            Tip("Dismiss_Team_Tips");
            Close();
            break;
        case 2:
            // The matching window goes first on every client, whoever left; then the leaving
            // player's screen closes and the others just empty that place.
            CancelMatch();
            if (me)
                Close();
            else
                KickOutTeam(resp.getRoleId());
            break;
        case 3:
            if (me) {
                Tip("Make_Leave_Team_Tips");
                Close();
            } else {
                KickOutTeam(resp.getRoleId());
            }
            break;
        case 4: {
            UIMgr* ui = UIMgr::Instance();
            engine::Transform* t = ui ? ui->OpenUI("MatchingPanel", false, "", false, 0) : nullptr;
            // initMatch tells the shared window which mode it serves, and is skipped when the
            // window could not be opened or lacks the component.
            if (auto* matching = t ? t->gameObject()->GetComponent<MatchingPanel>() : nullptr)
                matching->initMatch(MatchingType::AttackMutualPvp);
            break;
        }
        case 5: CancelMatch(); break;
        default: break;
    }
}

void AttackMutualTeamPanel::CancelMatch() {
    UIMgr* ui = UIMgr::Instance();
    // The window is looked up first, because this also runs for changes that arrive while no
    // matching is on.
    if (ui && ui->GetOpenUI("MatchingPanel")) ui->CloseUI("MatchingPanel");
}

bool AttackMutualTeamPanel::isExistMember(int32_t roleId) const {
    return getTeamMemberByRoleId(roleId) != nullptr;
}

TeamMember* AttackMutualTeamPanel::getTeamMemberByRoleId(int32_t roleId) const {
    for (const auto& place : m_members)
        if (place && place->RoleId() == roleId) return place.get();
    return nullptr;
}

// ---- buttons ---------------------------------------------------------------------------------

void AttackMutualTeamPanel::OnCloseHandler(engine::GameObject*) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    ui->ShowDialog(XmlFile::Instance().GetText(isLeader ? "Close_Team_Tips_1" : "Close_Team_Tips_2"),
                   UIMgr::PromptHandler(this, &AttackMutualTeamPanel::okHandler), {}, true, {}, std::nullopt,
                   std::nullopt, false, false, 0);
}

// Runs when the dialog is confirmed. It only sends the request; places, count and leader stay
// unchanged until the server answers.
void AttackMutualTeamPanel::okHandler(std::any) {
    AttackMutualPVPMsgSender::CloseMatch();
}

void AttackMutualTeamPanel::OnStartMatchHandler(engine::GameObject*) {
    PlayClick();
    // More than 2 means all three places are taken; a team of two gets the tip and nothing is
    // sent.
    if (totalNum > 2)
        AttackMutualPVPMsgSender::MutualMatch(AttackMutualPVPMsgSender::MatchType::Mutil_Match);
    else
        Tip("Team_Member_Not_Enough_Tips");
}

void AttackMutualTeamPanel::OnNoticeHandler(engine::GameObject*) {
    PlayClick();
    AttackMutualPVPMsgSender::MutualShare();
    // The cool-down starts with the request and does not wait for a reply.
    StartCountDown();
}

// ---- the notice cool-down --------------------------------------------------------------------

void AttackMutualTeamPanel::StartCountDown() {
    // Without its collider the button takes no clicks, so no second notice can be sent before
    // EndCountDown enables it again.
    if (m_noticeBtn)
        if (auto* box = m_noticeBtn->GetComponent<widgets::BoxCollider>()) box->set_enabled(false);
    if (m_noticeBg) m_noticeBg->set_spriteName("btn_gray");
    countDownTime = rankpage::BaseNumber("Condition125");
    ShowNotice(std::to_string(countDownTime));
    // Holds the time of the last step, not of the start; Update moves it on with each step.
    currentTime = engine::Time::time();
    // Set before the check below, because EndCountDown clears it; the other way round an ended
    // cool-down would be switched on again.
    isStartCountDown = true;
    // A cool-down of 0 s or less would never count down to exactly 0 and keep the notice locked.
    if (countDownTime <= 0) EndCountDown();
}

// Undoes each change of StartCountDown: flag, collider, sprite and caption. It therefore also fits
// the immediate end of a cool-down of 0.
void AttackMutualTeamPanel::EndCountDown() {
    isStartCountDown = false;
    if (m_noticeBtn)
        if (auto* box = m_noticeBtn->GetComponent<widgets::BoxCollider>()) box->set_enabled(true);
    if (m_noticeBg) m_noticeBg->set_spriteName("btn_up");
    ShowNotice(XmlFile::Instance().GetFixedText("AttackMutualPvp_4"));
}

void AttackMutualTeamPanel::Update() {
    if (!isStartCountDown) return;
    const float now = engine::Time::time();
    if (now - currentTime < kTick) return;
    // Takes the present time rather than adding one second, so a late frame shifts the later
    // steps: started at 10.0 and stepped at 11.25, the next step is due at 12.25. A long stall
    // costs one step, not several.
    currentTime = now;
    --countDownTime;
    ShowNotice(std::to_string(countDownTime));
    // With 3 seconds the label goes 3, 2, 1; the third step writes 0 and the normal caption
    // replaces it in the same call.
    if (countDownTime <= 0) EndCountDown();
}

}  // namespace game
