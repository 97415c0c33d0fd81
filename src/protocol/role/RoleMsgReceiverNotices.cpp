// RoleMsgReceiver: the role's smaller replies: the name check and the rename, red dots, another
// role's card, and the two replies that are accepted and ignored.
#include <stdexcept>

#include "uibase/NetDelayMgr.h"
#include "login/ClickHeadInfo.h"
#include "model/ClientMessage.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "net/Client.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "net/records/RoleRecords.h"
#include "net/records/RedPointRecords.h"
#include "protocol/connection/ClientErrors.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

// Closes the wait indicator that ReqCheckRoleName opened before the body is looked at, so a
// refusal or a body of the wrong type, which throws, does not leave it on the screen. With no
// ClickHeadInfo on screen an accepted name has no further effect.
void RoleMsgReceiver::OnRespCheckRoleName(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto* resp = dynamic_cast<CheckNameResp*>(body.get());
    if (!resp) throw std::runtime_error("reply without CheckNameResp");
    if (resp->getResult() != 1) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    if (ClickHeadInfo* info = ClickHeadInfo::Instance()) info->changeNameOk();
}

// The stored name, the charge and the counter change first and DispatchRefreshRoleData runs after
// them, so listeners read the new values. A refusal changes none of the role's data.
void RoleMsgReceiver::OnRespChangeRoleName(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = dynamic_cast<ChangeNameResp*>(body.get());
    if (!resp) throw std::runtime_error("reply without ChangeNameResp");
    if (resp->getResult() == 1) {
        if (UIMgr* mgr = UIMgr::Instance())
            mgr->ShowDialog(XmlFile::Instance().GetText("SettingsPanel_ChangeSuccess"));
        RoleData& role = RoleData::Instance();
        const auto& info = role.get_RoleInfoResp();
        // Without the role's record (a reply after a log-out) the changes below do nothing.
        if (info) {
            info->setRoleName(resp->getNewRoleName());
            // Tests the count as the record holds it when the reply arrives: 0 skips the charge, 1
            // or more takes 100 from source 2.
            if (info->getChangeRoleNameTimes() != 0)
                role.UpdateSourceNum(2, -100);  // the first rename is free
        }
        role.UpdateSourceNum(53, 1);
        ClientMessage::DispatchRefreshRoleData();
    } else {
        ClientErrors::ResultError(resp->getResult());
    }
    // Reached after success and refusal alike, so the rename panel closes in both cases.
    if (ClickHeadInfo* info = ClickHeadInfo::Instance()) info->SetChangeNamePanelVosible(false);
}

void RoleMsgReceiver::OnRespPopRedPoint(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = dynamic_cast<PopRedPointResp*>(body.get());
    if (!resp) throw std::runtime_error("reply without PopRedPointResp");
    if (resp->getResult() == 1) {
        // resp is a bare pointer into the record that body owns, and body holds that record until
        // this handler returns.
        RedDotData::Instance().UpdateRedDotData(resp);
    } else {
        ClientErrors::ResultError(resp->getResult());
    }
}

// An accepted reply has no effect here; a result other than 1 is reported.
void RoleMsgReceiver::OnRespWatchRole(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = dynamic_cast<WatchRoleResp*>(body.get());
    if (!resp) throw std::runtime_error("reply without WatchRoleResp");
    if (resp->getResult() != 1) ClientErrors::ResultError(resp->getResult());
}

// The body is not cast, so a missing or unexpected one does not throw as it does in the handlers
// above.
void RoleMsgReceiver::OnRespUpdateNewGuideStep(int32_t, const void*, std::shared_ptr<MessageBody>) {}

void RoleMsgReceiver::OnRespFunGuide(int32_t, const void*, std::shared_ptr<MessageBody>) {}

}  // namespace game
