#include "protocol/formation/FormationUISender.h"

#include <memory>

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "protocol/formation/FormationMsgReceiver.h"
#include "net/records/FormationRecords.h"

namespace game {

void FormationUISender::SendQueryFormationInfoRequest() {
    FormationMsgReceiver* receiver = FormationMsgReceiver::Instance();
    if (!receiver) return;
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<QueryFightDeployReq>();
    req->setDeployType(receiver->get_FormationType());
    Client::SendMessage(SERVER_QUERY_HEROFORMATION_REQ, req, Client::ServerName::GameServer);
}

}  // namespace game
