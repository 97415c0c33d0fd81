/*
 * Runs a battle as a state machine with an opening, a fighting and a result state. The opening
 * locks the joystick and counts down, the fighting state moves the fight clock each second and
 * polls for an outcome, and the result state asks for the fight to be settled. Each transition
 * check returns the next state's id, or the state's own to stay. The fight type in FightData and
 * the battle kind held by the running fight choose the branches, so both must be in place before a
 * state is entered.
 */
#include "battle/flow/BattleStateManager.h"

#include <memory>

#include "battle/flow/BattleCameraManager.h"
#include "battle/flow/FightDef.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/MessageDispatcher.h"
#include "features/pve/CampaignFight.h"
#include "model/CampaignData.h"
#include "features/pve/DefendManager.h"
#include "features/pve/WorldBossManager.h"
#include "features/pvp/AsyncPvpFight.h"
#include "model/AsyncPvpData.h"
#include "features/pvp/AttackMutualManager.h"
#include "features/pvp/AttackMutualPvpManager.h"
#include "features/stages/ExpActivityData.h"
#include "features/stages/MoneyActivityData.h"
#include "features/stages/PassManager.h"
#include "features/stages/PassNetworkMessage.h"
#include "features/stages/UG_Main.h"
#include "features/worldmap/MineFight.h"
#include "model/MineRobData.h"
#include "features/worldmap/WorldMapMain.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "protocol/fight/PVPMsgSender.h"
#include "net/records/PveFightRecords.h"
#include "tables/StageRows.h"
#include "ui/GameCountDownPanel.h"
#include "ui/QLXJoystick.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

constexpr const char* kCountDownPanel = "GameCountDownPanel";
constexpr const char* kDelayPanel = "FightCheckDelayPanel";
constexpr float kTickSeconds = 1.0f;
constexpr float kOutcomeCheckSeconds = 0.3f;

int32_t FightType() {
    return FightData::Instance().typeNumber();
}

// Without a running fight the kind is None, and the opening then takes its local count-down.
BattleState Kind() {
    FightMain* fight = FightMain::s_instance();
    return fight ? fight->getBattleWarriors().GetBattleState() : BattleState::None;
}

// Gives 0 as long as there is no fight detail reply.
int64_t FightId() {
    const auto& reply = NewPveData::Instance().GetFightDetailData();
    return reply ? reply->getId() : 0;
}

void OpenUI(const char* name) {
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI(name);
}

void CloseUI(const char* name) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(name);
}

void ShowNumber(int32_t time) {
    if (GameCountDownPanel* panel = GameCountDownPanel::get_Instance()) panel->CountDown(time);
}

}  // namespace

// ---- manager ----

BattleStateManager::BattleStateManager() {
    auto opening = std::make_unique<BattleStateShowAround>(this);
    // The bare pointer is taken before the move, because afterwards the machine owns the state and
    // it is still needed as the default.
    FSMState* first = opening.get();
    m_kMachine.AddState(std::move(opening));
    m_kMachine.SetDefaultState(first);
    m_kMachine.AddState(std::make_unique<BattleStateFighting>(this));
    m_kMachine.AddState(std::make_unique<BattleStateResult>(this));
}

void BattleStateManager::Update(float fDelta) {
    m_kMachine.UpdateMachine(fDelta);
}

// ---- opening ----

BattleStateShowAround::BattleStateShowAround(FSMControl* control) : FSMState(StateID::BT_SID_SHOW_AROUND, control) {}

BattleStateShowAround::~BattleStateShowAround() {
    Subscribe(false);  // the scene may end during the opening
}

void BattleStateShowAround::Subscribe(bool on) {
    // Makes repeated calls harmless: Exit and the destructor both unsubscribe, and only the first
    // of them has an effect.
    if (on == subscribed_) return;
    MessageDispatcher& hub = MessageDispatcher::Instance();
    // The handlers are built the same way for adding and removing, so that the removal matches
    // what was added.
    MessageDispatcher::BattleCameraOpenShowEnd showEnd(this, &BattleStateShowAround::OnBattleCameraOpenShowEnd);
    MessageDispatcher::CountDownTimeStart countDown(this, &BattleStateShowAround::OnCountTimeStart);
    MessageDispatcher::ReConnectGameComplete reconnect(this, &BattleStateShowAround::OnReConnectComplete);
    if (on) {
        hub.m_kBattleCameraOpenShowEnd += showEnd;
        hub.m_kCountDownTimeStart += countDown;
        hub.m_kReconnectGameComplete += reconnect;
    } else {
        hub.m_kBattleCameraOpenShowEnd -= showEnd;
        hub.m_kCountDownTimeStart -= countDown;
        hub.m_kReconnectGameComplete -= reconnect;
    }
    subscribed_ = on;
}

void BattleStateShowAround::Enter() {
    // The player cannot steer during the opening; Exit enables the stick again.
    if (QLXJoystick* stick = QLXJoystick::instance()) stick->SetEnabled(false);
    Subscribe(true);
    waitTime = engine::Time::time();
    countDownTime = 2;
    switch (Kind()) {
        case BattleState::PVP:
            if (RoleData::Instance().isFightReconnect) {
                // Stops the ticking while the reconnect is pending. OnReConnectComplete then sets
                // the time to 0 and gameStart, so the fight begins without a count-down.
                startWaitTime = false;
                PVPMsgSender::ReConnectCompleteReq();
            } else {
                // Only asks for the count-down. It starts when the dispatcher raises the start
                // event with its seconds, which OnCountTimeStart receives.
                PVPMsgSender::BeginCountDownReq();
            }
            break;
        case BattleState::PVE:
            // Must come before OnCountTimeStart, which hands the flag to the panel.
            if (FightType() == 1) showSprite = true;
            OnCountTimeStart(1);
            break;
        case BattleState::None:
            // Shows the number 2 but does not start the ticking here; the end of the camera's
            // opening show does that.
            time = static_cast<int32_t>(countDownTime);
            OpenUI(kCountDownPanel);
            ShowNumber(time);
            break;
    }
}

// Starts the count-down from the dispatcher's event or straight from Enter. The time stamp is
// renewed so that the first beat comes a full second after this call.
void BattleStateShowAround::OnCountTimeStart(int32_t seconds) {
    startWaitTime = true;
    gameStart = true;
    time = seconds;
    waitTime = engine::Time::time();
    OpenUI(kCountDownPanel);
    GameCountDownPanel* panel = GameCountDownPanel::get_Instance();
    if (FightType() == 1) {
        // Without a stage the title form gets an empty name.
        const PassInfo* stage = PassManager::Instance().passInfo;
        if (panel) panel->Init(GameCountDownPanel::kTitleForm, showSprite, stage ? stage->Name : std::string());
    } else {
        // Type 2 overrides the seconds passed in: Enter gives 1 for every PVE fight, but this one
        // counts from 3. It must happen before the panel receives the number below.
        if (FightType() == 2) time = 3;
        if (panel) panel->Init(GameCountDownPanel::kCountDownForm, showSprite, "");
    }
    if (panel) panel->CountDown(time);
}

void BattleStateShowAround::OnReConnectComplete() {
    time = 0;
    gameStart = true;
}

void BattleStateShowAround::OnBattleCameraOpenShowEnd() {
    startWaitTime = true;
}

void BattleStateShowAround::Update(float fDelta) {
    (void)fDelta;
    float now = engine::Time::time();
    // Nothing happens until ticking is allowed and a full second has passed since the last beat.
    if (!startWaitTime || now - waitTime < kTickSeconds) return;
    waitTime = FightDef::NextBeat(waitTime, now, kTickSeconds);
    time -= 1;
    ShowNumber(time);
    // A count from 3 shows 2, 1 and 0 on its beats. On the last one the code goes on to stop the
    // ticking and close the panel, before the tutorial is told that it has closed.
    if (time > 0) return;
    startWaitTime = false;
    CloseUI(kCountDownPanel);
    gameStart = true;
    if (UG_Main* tutorial = UG_Main::Instance()) tutorial->CheckAfterCloseGameCountDownPanel();
}

StateID BattleStateShowAround::CheckTransitions() {
    // The time alone is not enough, since it can be 0 before a count-down has begun; gameStart
    // tells that one has started or was skipped by a reconnect.
    return time <= 0 && gameStart ? StateID::BT_SID_FIGHTING : m_eID;
}

void BattleStateShowAround::Exit() {
    if (QLXJoystick* stick = QLXJoystick::instance()) stick->SetEnabled(true);
    waitTime = 0;
    Subscribe(false);
}

// ---- fighting ----

void BattleStateFighting::Enter() {
    // Starts the clock from now, so the first beat comes one second into the fight.
    fireUpdateFightTotalTimeDelay = engine::Time::time();
}

void BattleStateFighting::Update(float fDelta) {
    (void)fDelta;
    FightMain* fight = FightMain::s_instance();
    // While the fight is paused neither the remaining nor the used time moves.
    if (fight && fight->get_m_bFightingIsPausing()) return;
    float now = engine::Time::time();
    if (now - fireUpdateFightTotalTimeDelay < kTickSeconds) return;
    fireUpdateFightTotalTimeDelay = FightDef::NextBeat(fireUpdateFightTotalTimeDelay, now, kTickSeconds);
    FightData& record = FightData::Instance();
    // Remaining and used time change on the same beat, so their sum stays the same: 180 and 0
    // become 179 and 1. Listeners are told the remaining time only after both are stored.
    record.set_Time(record.get_Time() - 1);
    record.set_FightUsedTime(record.get_FightUsedTime() + 1);
    MessageDispatcher::Instance().FireUpdateFightTotalTime(record.get_Time());
}

// Needs a running fight, as it uses the instance without a test; CheckTransitions checks that
// first.
bool BattleStateFighting::Decided() {
    BattleWarriors& registry = FightMain::s_instance()->getBattleWarriors();
    if (registry.GetBattleState() == BattleState::PVP) {
        EBattleResult result = registry.get_PVPBattleResult();
        // Type 14 runs an extra check on each poll, but the answer still comes from the registry's
        // result.
        if (FightType() == 14) AttackMutualPvpManager::CheckFightState();
        return result != EBattleResult::BR_None;
    }
    // Outside PVP each fight type asks its own manager. Where a time check follows, it is asked
    // only if the state check has not already ended the fight.
    switch (FightType()) {
        case 1: {
            PassManager::PassResult r = PassManager::Instance().GetPassResult();
            return r == PassManager::PassResult::PR_SUCCESS || r == PassManager::PassResult::PR_FAILED;
        }
        case 2: return registry.getAsyncPVPBattleResult() != EBattleResult::BR_None;
        case 4: return ExpActivityData::FightStateCheckInUpdate() || ExpActivityData::IsFightTimeOut();
        case 5:
            return MoneyActivityData::Instance().FightStateCheckInUpdate() ||
                   MoneyActivityData::Instance().IsFightTimeOut();
        case 10:
        case 12: return DefendManager::Instance().FightStateCheckInUpdate();
        case 11:
        case 13:
            // The two checks are negated: here false means that the fight is over.
            return !AttackMutualManager::get_Instance().CheckFightTime() ||
                   !AttackMutualManager::get_Instance().CheckFightState();
        case 15:
            return WorldBossManager::get_Instance().FightStateCheckInUpdate() ||
                   WorldBossManager::get_Instance().FightTimeCheckOver();
        case 18: return MineFight::MineFightStateCheckInUpdate(MineRobData::Instance()) || MineFight::IsFightTimeOut(MineRobData::Instance());
        case 19: return MineFight::RobFightStateCheckInUpdate(MineRobData::Instance()) || MineFight::IsFightTimeOut(MineRobData::Instance());
        // Types without a rule of their own end when the registry holds a result.
        default: return registry.getBattleResult() != EBattleResult::BR_None;
    }
}

StateID BattleStateFighting::CheckTransitions() {
    float now = engine::Time::time();
    // Limits the polling: after an undecided check at 10.0 the next comes once the clock is past
    // 10.3. Without a running fight the state simply stays.
    if (now - time <= kOutcomeCheckSeconds || !FightMain::s_instance()) return m_eID;
    if (Decided()) return StateID::BT_SID_RESULT;
    time = now;
    return m_eID;
}

// ---- result ----

void BattleStateResult::Enter() {
    // Update counts its waiting times from this zero.
    time = 0;
    // The blow that decided the fight may have started a close-up: its slow motion must not
    // stretch the result's count-downs (the delay panel's five seconds) by game time.
    BattleCameraManager::Instance().endCloseUp();
    // Types 1, 10 and 13 are handled on entry. One outcome ends the fight at once, any other opens
    // the delay panel.
    switch (FightType()) {
        case 1:
            // Only a failed pass ends the battle directly.
            if (PassManager::Instance().GetPassResult() == PassManager::PassResult::PR_FAILED)
                PassManager::Instance().BattleEnd();
            else
                OpenUI(kDelayPanel);
            break;
        case 10:
            // A win of the red side sends the request now; the same split applies to type 13
            // below.
            if (DefendManager::Instance().battleResult == EBattleResult::BR_RedSideWin)
                DefendManager::Instance().RequestFightEnd(FightId());
            else
                OpenUI(kDelayPanel);
            break;
        case 13:
            if (AttackMutualManager::get_Instance().battleResult == EBattleResult::BR_RedSideWin)
                AttackMutualManager::get_Instance().RequestFightEnd(FightId(), false);
            else
                OpenUI(kDelayPanel);
            break;
        default: break;
    }
}

void BattleStateResult::Update(float fDelta) {
    time += fDelta;
    int32_t type = FightType();
    // These two types wait five seconds rather than 1.5 and return here, so they never reach the
    // switch below.
    if (type == 11 || type == 15) {
        if (time <= 5.0f || hasRequestedServer) return;
        // Set before sending, so that the following updates do not send the request again.
        hasRequestedServer = true;
        if (type == 11) AttackMutualManager::get_Instance().RequestFightEnd(FightId(), true);
        else WorldBossManager::get_Instance().RequestFightEnd();
        return;
    }
    if (time <= 1.5f || hasRequestedServer) return;
    hasRequestedServer = true;
    // A PVP battle only closes its panel here and sends no request from this state.
    if (Kind() == BattleState::PVP) {
        CloseUI("FightPanel");
        return;
    }
    switch (type) {
        // Types 2 and 8 share one request, as do 18 and 19.
        case 2:
        case 8: AsyncPvpFight::RequestServerFightEnd(); break;
        case 4: ExpActivityData::RequestFightEnd(); break;
        case 5: MoneyActivityData::Instance().RequestFightEnd(); break;
        case 6: CampaignFight::RequestServerFightEnd(); break;
        // Type 7 passes the world map's own fight id, where types 11 and 12 use the one from the
        // fight detail reply.
        case 7: PassNetworkMessage::RequestServerFightEnd(WorldMapMain::WorldMapFightId); break;
        case 12: DefendManager::Instance().RequestFightEnd(FightId()); break;
        case 18:
        case 19: MineFight::RequestServerFightEnd(MineRobData::Instance(), false); break;
        default: break;  // 1, 10, 13: on entry or by the delay panel; the rest send nothing
    }
}

}  // namespace game
