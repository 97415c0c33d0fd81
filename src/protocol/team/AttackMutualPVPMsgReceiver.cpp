/*
 * Turns each team battle message into a call on the screen, manager or model that acts on it. A
 * handler first gets its typed record through As and gives up on null; those that check a result
 * code continue only on 1 and otherwise hand the code to ClientErrors. One table binds ids to
 * handlers and serves both registration and removal. Little survives between messages: the
 * isBeInvited flag, and the coroutine started by the prize handler, which opens the result panel
 * later.
 */
#include "protocol/team/AttackMutualPVPMsgReceiver.h"

#include <array>
#include <string>
#include <utility>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/WarriorData.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "uibase/NetDelayMgr.h"
#include "features/pvp/AttackMutualKillTipsPanel.h"
#include "features/pvp/AttackMutualPvpManager.h"
#include "features/pvp/AttackMutualTeamPanel.h"
#include "features/pvp/AttackMutualTipsManager.h"
#include "features/pvp/MatchingPanel.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "model/SyncPvpData.h"
#include "net/Client.h"
#include "net/NetworkTimeManager.h"
#include "protocol/fight/NetworkTransformReceiver.h"
#include "net/RecordClass.h"
#include "net/ReplyTable.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "net/records/PveFightRecords.h"
#include "protocol/team/AttackMutualPVPMsgSender.h"
#include "net/records/TeamBattleRecords.h"
#include "protocol/connection/ClientErrors.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AttackMutualPVPMsgReceiver);

namespace {

// Result code the replies are compared with; other values are passed on to
// ClientErrors::ResultError.
constexpr int32_t kSuccess = 1;
// Fight result that selects the success panel in delayShowPvpResult; any other value selects the
// failure panel.
constexpr uint8_t kWon = 2;


// Part of the table's type, so change it together with the rows below when a handler is added or
// removed.
constexpr size_t kHandlerCount = 19;
// The table is a function-local static, built on first use and then shared. Awake and OnDestroy
// both go through it, so the set of ids removed cannot drift from the set registered.
const ReplyTable<AttackMutualPVPMsgReceiver, kHandlerCount>& Handlers() {
    using R = AttackMutualPVPMsgReceiver;
    static const ReplyTable<R, kHandlerCount> table{{
        {0xFC51, &R::OnRefreshSceneItemResp},
        {0xFC53, &R::OnPickupSceneItemResp},
        {0xFC57, &R::OnPlayerKillResp},
        {0xFC63, &R::OnRefreshSceneNpcResp},
        {0xFC64, &R::OnMonsterMoveResp},
        {0xFC65, &R::OnGameFinishResp},
        {0xC042, &R::OnMutualMatchResp},
        {0xC044, &R::OnMutualCancelResp},
        {0xC034, &R::OnOpenMatchResp},
        {0xC036, &R::OnCloseMatchResp},
        {0xC038, &R::OnJoinTeamResp},
        {0xC040, &R::OnMakeLeaveResp},
        {0xC046, &R::OnMutualRefreshResp},
        {0xC048, &R::OnMutualLeftRefreshResp},
        {0xC052, &R::OnMutualInviteResp},
        {0xC054, &R::OnMutualInviteResultResp},
        {0xC056, &R::OnMutualPrizeResp},
        {0xC058, &R::OnMutualFightCountResp},
        {0xC062, &R::OnTempHeroRefreshResp},
    }};
    return table;
}

// Casts a message body to the record a handler expects. Every caller tests the result and does
// nothing more with the message when it is null.
template <class T>
std::shared_ptr<T> As(int32_t id, const std::shared_ptr<MessageBody>& body) {
    return RecordOr<T>("team battle message", id, body);
}

// The team screen when it is open.
AttackMutualTeamPanel* OpenTeam() {
    UIMgr* ui = UIMgr::Instance();
    // Asks for the panel only if it is already open, unlike Open below, so a push that goes
    // through here never brings the team screen up. A missing UIMgr, a closed screen or an object
    // without the component all end as nullptr, and callers need just one test.
    engine::Transform* t = ui ? ui->GetOpenUI("AttackMutualTeamPanel") : nullptr;
    return t ? t->gameObject()->GetComponent<AttackMutualTeamPanel>() : nullptr;
}

// Opens a panel by name and returns its component T. The result is null when there is no UIMgr,
// when the panel does not open or when T is not on its object, so callers must test it before use.
template <class T>
T* Open(const char* name, bool effect = false) {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* t = ui ? ui->OpenUI(name, effect) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Handlers that need this call it first, before the cast and the result check. A body of the wrong
// type or a failure code therefore still ends the wait instead of leaving the indicator up.
void CloseLoading() {
    NetDelayMgr::Instance().CloseLoadingUI();
}

// The battle looks its armies up by text, so the numeric id is turned into decimal first: 1203 is
// searched as "1203". Outside a battle there is no FightMain and the result is null, the same as
// for an unknown id.
Warrior* ArmyOf(int32_t objId) {
    FightMain* fight = FightMain::s_instance();
    return fight ? fight->getBattleWarriors().GetWarriorById(std::to_string(objId)) : nullptr;
}

// What a total kill count sets off: the voice to play and the sprite name put into the tip's
// content. The sprite points to a string literal, so the struct can be returned and copied without
// ownership.
struct TotalKills {
    int32_t voice;
    const char* sprite;
};

// A lookup, not a formula, because the voice ids do not rise in step with n: 3 gives 200047, 4
// gives 200046 and 5 gives 200048. The default branch would also take values below 3, so the
// caller has to stop those first.
TotalKills TotalKillsOf(int32_t n) {
    switch (n) {
        case 3: return {200047, "ziti_24"};  // AudioType_Kill_YongGuanSanJun
        case 4: return {200046, "ziti_26"};  // AudioType_Kill_DaShaSiFang
        case 5: return {200048, "ziti_28"};
        case 6: return {200049, "ziti_30"};
        case 7: return {200050, "ziti_32"};
        case 8: return {200051, "ziti_34"};
        case 9: return {200052, "ziti_36"};
        default: return {200053, "ziti_46"};  // 10 and more: AudioType_Kill_GaiShiWuShuang
    }
}

}  // namespace

void AttackMutualPVPMsgReceiver::Awake() {
    InitNetMessage();
}

void AttackMutualPVPMsgReceiver::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // Registration passed this object along with the table, so the entries have to go when the
    // object does.
    RemoveReplies(Handlers());
}

void AttackMutualPVPMsgReceiver::InitNetMessage() {
    RegistReplies(this, Handlers());
}

// ---- forming a team and matching ------------------------------------------------------------

void AttackMutualPVPMsgReceiver::OnOpenMatchResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    CloseLoading();
    auto resp = As<OpenMatchResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    // The screen is opened only after the server accepted the team, and it is filled from the same
    // reply.
    if (auto* team = Open<AttackMutualTeamPanel>("AttackMutualTeamPanel")) team->CreateTeam(*resp);
}

void AttackMutualPVPMsgReceiver::OnCloseMatchResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    CloseLoading();
    auto resp = As<CloseMatchResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("AttackMutualTeamPanel");
}

void AttackMutualPVPMsgReceiver::OnJoinTeamResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    // No wait indicator is closed here, since the join request is sent without one.
    auto resp = As<MutualJoinTeamResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    if (auto* team = Open<AttackMutualTeamPanel>("AttackMutualTeamPanel")) team->JoinTeam(*resp);
}

void AttackMutualPVPMsgReceiver::OnMakeLeaveResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<MakeLeaveResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    // The member to remove is taken from the reply, not from what the player last clicked.
    if (AttackMutualTeamPanel* team = OpenTeam()) team->KickOutTeam(resp->getRoleId());
}

void AttackMutualPVPMsgReceiver::OnMutualRefreshResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<MutualRefershResp>(id, body);
    // The UI is searched only when the cast worked, so the single test of team below covers both a
    // bad body and a closed screen.
    AttackMutualTeamPanel* team = resp ? OpenTeam() : nullptr;
    if (team) team->RefreshAddMember(*resp);
}

void AttackMutualPVPMsgReceiver::OnMutualLeftRefreshResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<MutualLeftRefreshResp>(id, body);
    AttackMutualTeamPanel* team = resp ? OpenTeam() : nullptr;
    if (team) team->RefreshTeam(*resp);
}

void AttackMutualPVPMsgReceiver::OnTempHeroRefreshResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    // Uses the same record type as OnMutualRefreshResp but calls a different method of the screen,
    // so a change to that record's fields affects both messages.
    auto resp = As<MutualRefershResp>(id, body);
    AttackMutualTeamPanel* team = resp ? OpenTeam() : nullptr;
    if (team) team->TempHeroRefresh(*resp);
}

void AttackMutualPVPMsgReceiver::OnMutualMatchResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    CloseLoading();
    auto resp = As<MutualMatchResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    if (auto* matching = Open<MatchingPanel>("MatchingPanel")) matching->initMatch(MatchingType::AttackMutualPvp);
}

void AttackMutualPVPMsgReceiver::OnMutualCancelResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    CloseLoading();
    auto resp = As<MutualCancelResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("MatchingPanel");
}

// ---- invitations ------------------------------------------------------------------------------

void AttackMutualPVPMsgReceiver::OnMutualInviteResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<MutualInviteResp>(id, body);
    if (!resp || isBeInvited) return;  // one invitation dialog at a time
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    const std::string text = XmlFile::Instance().GetText("Team_Invite_Tips", {resp->getLeaderRoleName()});
    // The leader's role id travels as the dialog's parameter for okHandler, which accepts it only
    // as exactly int32_t. Wrapping it in another integer type would make the cast there fail, and
    // OK would join nobody.
    ui->ShowDialog(text, UIMgr::PromptHandler(this, [this](std::any p) { okHandler(std::move(p)); }),
                   std::any(resp->getLeaderRoleId()), true,
                   UIMgr::PromptHandler(this, [this](std::any p) { cancelHandler(std::move(p)); }), std::nullopt,
                   std::nullopt, false, false, 0);
    // Set only after the dialog was requested. The returns above leave the flag alone, so an
    // invitation dropped for lack of a UIMgr does not block the next one.
    isBeInvited = true;
}

void AttackMutualPVPMsgReceiver::okHandler(std::any param) {
    // Cleared before the parameter is examined, so even an unusable parameter lets later
    // invitations through.
    isBeInvited = false;
    // The pointer form of any_cast gives null on a type mismatch, where the value form would
    // throw.
    const int32_t* leader = std::any_cast<int32_t>(&param);
    if (leader) AttackMutualPVPMsgSender::JoinTeam(*leader);
}

void AttackMutualPVPMsgReceiver::cancelHandler(std::any) {
    isBeInvited = false;  // the server is not told of a refusal
}

void AttackMutualPVPMsgReceiver::OnMutualInviteResultResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<MutualInviteResultResp>(id, body);
    // Only a refusal is reported to the player; success passes without a message.
    if (resp && resp->getResult() != kSuccess) ClientErrors::ResultError(resp->getResult());
}

// ---- the field ----------------------------------------------------------------------------------

void AttackMutualPVPMsgReceiver::OnRefreshSceneItemResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    if (auto resp = As<RefreshSceneItemResp>(id, body)) AttackMutualPvpManager::Instance().RefreshSceneItem(*resp);
}

void AttackMutualPVPMsgReceiver::OnPickupSceneItemResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    if (auto resp = As<DestroySceneItemResp>(id, body))
        AttackMutualPvpManager::Instance().destroySceneItem(resp->getObjId());
}

void AttackMutualPVPMsgReceiver::OnRefreshSceneNpcResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    if (auto resp = As<RefreshSceneNpcResp>(id, body)) AttackMutualPvpManager::Instance().RefreshSceneNpc(*resp);
}

void AttackMutualPVPMsgReceiver::OnMonsterMoveResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<MonsterMoveResp>(id, body);
    FightMain* fight = FightMain::s_instance();
    // Moves can be acted on only while a battle exists; without one the message is dropped.
    if (!resp || !fight) return;
    const auto& armies = fight->getBattleWarriors().GetWarriorList();
    for (size_t i = 0; i < armies.size(); ++i) {  // by index: a move never changes the list
        Warrior* army = armies[i];
        // There is no break after a match, so the loop runs on and each army with this object id
        // receives the move.
        if (!army || army->getWarriorData().GetObjId() != resp->getObjId()) continue;
        // An army may be without troops, its troops without a game object, or the object without
        // the receiver component; in each case it is skipped and the loop goes on.
        engine::GameObject* go = army->getTroops() ? army->getTroops()->GetGameObject() : nullptr;
        if (auto* receiver = go ? go->GetComponent<NetworkTransformReceiver>() : nullptr) receiver->OnMonsterMove(*resp);
    }
}

void AttackMutualPVPMsgReceiver::OnPlayerKillResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    // One message can cause up to three displays, in this order: the kill tip, the streak tip and
    // the total tip. With a last count of 2 and a total of 5, the kill tip is added,
    // ShowSequentialKillTips gets 2, voice 200048 plays and a second tip with "ziti_28" is added.
    auto resp = As<PlayerKillResp>(id, body);
    if (!resp) return;
    Warrior* killer = ArmyOf(resp->getAObjId());
    Warrior* victim = ArmyOf(resp->getVObjId());
    if (!killer || !victim)
        Logger::LogError("kill of an army not in the battle, killer " + std::to_string(resp->getAObjId()) +
                         (killer ? "" : " (absent)") + ", victim " + std::to_string(resp->getVObjId()) +
                         (victim ? "" : " (absent)"));
    if (!killer) return;
    const WarriorData& k = killer->getWarriorData();
    if (victim) {
        AttackMutualKillTipsPanel::Tips tip;
        tip.flag = 1;
        tip.myHeadIcon = k.heroHead;
        tip.myName = k.armyName;
        tip.enemyHeadIcon = victim->getWarriorData().heroHead;
        tip.enemyName = victim->getWarriorData().armyName;
        AddKillTip(std::move(tip));
    }
    // A last count of 0 shows no streak tip; any other value is passed on as it is.
    if (resp->getLastKillCount() != 0) AttackMutualTipsManager::ShowSequentialKillTips(killer, resp->getLastKillCount());
    // Totals below 3 have no voice or sprite. Without this return a total of 1 or 2 would reach
    // the default branch of TotalKillsOf and be announced as ten or more.
    if (resp->getTotalKillCount() < 3) return;
    const TotalKills total = TotalKillsOf(resp->getTotalKillCount());
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudioOneByOne(total.voice);
    AttackMutualKillTipsPanel::Tips tip;
    // Flag 4 goes with a tip that has no enemy side and carries a sprite name in its content,
    // while flag 1 above goes with both heads and names and no content.
    tip.flag = 4;
    tip.myHeadIcon = k.heroHead;
    tip.myName = k.armyName;
    tip.content = total.sprite;
    AddKillTip(std::move(tip));
}

// ---- the end -------------------------------------------------------------------------------------

void AttackMutualPVPMsgReceiver::OnGameFinishResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<GameFinishResp>(id, body);
    if (!resp) return;
    // Done whether or not the fight server is connected, as is closing the fight panel at the end.
    MessageDispatcher::Instance().FireUpdateFightTotalTime(0);
    if (Client::PVPFightSocket().get_IsConnected()) {
        // The order matters: the fight is marked as ended, position sending is turned off and the
        // clock stopped while the connection is still up. By the time it drops, the rest of the
        // client can already tell that the fight is over. The whole block is skipped when the
        // socket is not connected.
        SyncPvpData::Instance().isFightEnd = true;
        if (FightMain* fight = FightMain::s_instance()) fight->getBattleWarriors().SetSendPosOnPvp(false);
        if (NetworkTimeManager* clock = NetworkTimeManager::Instance()) clock->Stop();
        Client::DisconnectFightServer();
    }
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("FightPanel");
}

void AttackMutualPVPMsgReceiver::OnMutualPrizeResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<MutualPrizeResp>(id, body);
    if (!resp) return;
    // The prizes are repacked into a FightEndResp because that is the form NewPveData takes them
    // in.
    auto end = std::make_shared<FightEndResp>();
    end->setFightType(14);
    end->setPrizeNum(resp->getCount());
    end->setPrize(resp->getList());
    end->setFpPrizeNum(resp->getFpPrizeNum());
    end->setFpPrize(resp->getFpPrize());
    // A fixed text, not taken from the reply.
    end->setStarNo("0,0,0");
    // Stored before the coroutine starts, so the data is in place when the result panel opens. The
    // record is moved away here and must not be used below this line.
    NewPveData::Instance().SetFightEndData(std::move(end));
    // The result is passed by value, so the coroutine keeps its own copy and does not depend on
    // the reply, which may be gone before the delay ends.
    StartCoroutine(delayShowPvpResult(resp->getFightResult()));
}

engine::Coroutine AttackMutualPVPMsgReceiver::delayShowPvpResult(uint8_t winFlag) {
    co_await engine::WaitForSeconds(kResultDelay);
    // UIMgr is looked up after the wait, not before it, because it may have gone away in the
    // meantime.
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI(winFlag == kWon ? "BRSuccessPanel" : "BRFailurePanel", true);
}

void AttackMutualPVPMsgReceiver::OnMutualFightCountResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    // Only the low byte of the count is stored, to fit the model's uint8_t: 5 stays 5, while 260
    // (0x104) would be stored as 4.
    if (auto resp = As<MutualFightCountResp>(id, body))
        RoleData::Instance().set_MutualFightTimes(static_cast<uint8_t>(resp->getFightCount() & 0xFF));
}

}  // namespace game
