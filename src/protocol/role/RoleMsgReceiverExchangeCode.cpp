/*
 * Handles the gift-code reply with static functions, so it works without a receiver object. Regist
 * and RoleMsgReceiver::InitNetMessage bind the same function to the same id, so it makes no
 * difference which of them runs last.
 */
#include "protocol/role/RoleMsgReceiver.h"

#include <stdexcept>

#include "net/Client.h"
#include "net/records/RoleRecords.h"
#include "protocol/connection/ClientErrors.h"
#include "ui/SettingsPanel.h"
#include "uibase/UIMgr.h"

namespace game {

void RoleMsgReceiver::Regist() {
    Client::NetMessageRegist(SERVER_EXCHANGE_CODE_RESP, EventDispatcher::EventHandler(&RoleMsgReceiver::receiveExchangeCodeResp));
}

void RoleMsgReceiver::receiveExchangeCodeResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = dynamic_cast<ActiveCodeResp*>(body.get());
    if (!resp) throw std::runtime_error("reply without ActiveCodeResp");
    // Done before the result is read, so success and failure alike leave the entry usable again.
    if (SettingsPanel* panel = SettingsPanel::Instance()) panel->RevertFadeTexture();
    UIMgr* mgr = UIMgr::Instance();
    if (mgr) mgr->CloseUI("SystemInfoPanel");
    if (resp->getResult() == 1) {
        if (mgr) mgr->ShowDialog("兑换成功，物品请查收邮件！", UIMgr::PromptHandler{}, std::string("关闭"), false, 0);
    } else {
        ClientErrors::ResultError(resp->getResult());
    }
}

}  // namespace game
