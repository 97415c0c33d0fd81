/*
 * Registers static handlers for three server replies and turns two of them into panels. Each
 * handler passes the raw body through a typed helper and stops when that gives null. The two
 * training handlers then look for an existing panel instance before opening one by name through
 * UIMgr. The fight-side handler touches no panel and only reports failures.
 */
#include "protocol/training/TrainingmsgReceiver.h"

#include "features/pve/RobFirePanel.h"
#include "features/pvp/AttackMutualPanel.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "protocol/ModeReply.h"
#include "net/records/FightArmyRecords.h"
#include "net/records/TrainingRecords.h"
#include "protocol/connection/ClientErrors.h"
#include "ui/QLXJoystick.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrainingmsgReceiver);
ENGINE_REGISTER_COMPONENT(FightMsgReceiver);

namespace {

// Without a joystick instance this does nothing, so a panel can still open.
void DisableJoystick() {
    if (QLXJoystick* stick = QLXJoystick::instance()) stick->SetEnabled(false);
}

// Gives null when there is no UIMgr, when the panel does not open, or when its object has no T
// component, so callers need only one test before filling the panel. T cannot be deduced from the
// arguments and has to be named.
template <class T>
T* Open(std::string_view name, bool effect, std::string_view style) {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* panel = ui ? ui->OpenUI(name, effect, style, false, 0) : nullptr;
    return panel ? panel->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void TrainingmsgReceiver::Awake() {
    InitNetMessage();
}

void TrainingmsgReceiver::InitNetMessage() {
    // The handlers are static functions, so the registration holds no pointer to this component.
    Client::NetMessageRegist(ServerMessage::SERVER_DEFEND_QUERY_RESP, &TrainingmsgReceiver::OnRespDefend);
    Client::NetMessageRegist(ServerMessage::SERVER_ATTACK_MUTUAL_QUERY_RESP, &TrainingmsgReceiver::OnRespRedHeroesInfo);
}

void TrainingmsgReceiver::OnRespDefend(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeSucceeded<QueryDefendResp>(id, body);
    if (!resp || RobFirePanel::Instance()) return;  // an open panel keeps its data
    if (auto* panel = Open<RobFirePanel>("RobFirePanel", true, "LeftToCenter")) {
        // The panel is filled first, and the joystick is switched off only on this path; a failed
        // open leaves it as it was.
        panel->Init(*resp);
        DisableJoystick();
    }
}

void TrainingmsgReceiver::OnRespRedHeroesInfo(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeSucceeded<AttackAnotherMatchResp>(id, body);
    if (!resp) return;
    if (AttackMutualPanel* open = AttackMutualPanel::Instance()) {
        open->OnRespRedHeroesInfo(resp);
        return;
    }
    if (auto* panel = Open<AttackMutualPanel>("AttackMutualPanel", false, "")) {
        panel->OnRespRedHeroesInfo(resp);
        DisableJoystick();
    }
}

void FightMsgReceiver::Awake() {
    InitNetMessage();
}

void FightMsgReceiver::InitNetMessage() {
    Client::NetMessageRegist(ServerMessage::SERVER_FIGHT_SIDE_INFO_RESP, &FightMsgReceiver::OnRespFightSideInfo);
}

void FightMsgReceiver::OnRespFightSideInfo(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    // The result code is still tested below, after ModeReply: result 1 passes silently, while a
    // result of 2 calls ResultError(2). A null reply ends here with no further action.
    auto resp = ModeReply<QueryFightSideResp>(id, body);
    if (resp && resp->getResult() != 1) ClientErrors::ResultError(resp->getResult());
}

}  // namespace game
