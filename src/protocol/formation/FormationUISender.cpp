/*
 * Builds the formation requests and sends them through one helper that also handles the wait
 * indicator. The two whole-formation requests take their kind from the live FormationMsgReceiver,
 * so they depend on it having woken; the single-hero request depends on the line-up screen's mode
 * instead.
 */
#include "protocol/formation/FormationUISender.h"

#include <memory>
#include <string>

#include "core/Logger.h"
#include "features/hero/NewHerosUIPanel.h"
#include "net/Client.h"
#include "net/records/FormationRecords.h"
#include "protocol/SendBehindWait.h"
#include "protocol/formation/FormationMsgReceiver.h"
#include "uibase/NetDelayMgr.h"

namespace game {

namespace {

// Sends `body`; with the wait indicator open (`waits`) a send that fails closes it again.
void Send(int32_t id, std::shared_ptr<MessageBody> body, bool waits) {
    SendBehindWait("FormationUISender", id, std::move(body), waits);
}

}  // namespace

void FormationUISender::SendQueryFormationInfoRequest() {
    FormationMsgReceiver* receiver = FormationMsgReceiver::Instance();
    if (!receiver) return;
    auto req = std::make_shared<QueryFightDeployReq>();
    req->setDeployType(receiver->get_FormationType());
    Send(SERVER_QUERY_HEROFORMATION_REQ, req, true);
}

void FormationUISender::SendChangeFormationInfoRequest(const RecordList<FightDeployRe>& list) {
    FormationMsgReceiver* receiver = FormationMsgReceiver::Instance();
    if (!receiver) return;
    auto req = std::make_shared<ModifyFightDeployReq>();
    req->setDeployType(receiver->get_FormationType());
    // Count and list come from the same argument and so agree; an empty list is sent with count 0.
    req->setCount(static_cast<int32_t>(list.size()));
    req->setList(list);
    // Sent without the wait indicator, because OnRespOpFormation does not close it.
    Send(SERVER_OP_HEROFOMATION_REQ, req, false);
}

void FormationUISender::SendChangeHeroDeployStatusRequest(int32_t heroId, uint8_t changeType, uint8_t position) {
    // The mode is tested only if the screen exists; without it the request is sent.
    if (NewHerosUIPanel* lineUp = NewHerosUIPanel::get_Instance();
        lineUp && lineUp->getOPType() == NewHerosUIPanel::OperateType::CAMPAIGN)
        return;
    auto req = std::make_shared<DeployChangeReq>();
    req->setChangeType(changeType);
    req->setPosition(position);
    req->setHeroId(heroId);
    Send(SERVER_OP_SINGLEHEROFOMATION_REQ, req, true);
}

// Empty on purpose of the interface: callers may call it, and no message or local change follows.
void FormationUISender::SendSwitchHeroDeployPoistionRequest(uint8_t, uint8_t) {}

}  // namespace game
