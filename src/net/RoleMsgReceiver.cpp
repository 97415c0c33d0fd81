/*
 * Handles the log-in queue and user verification replies, and empties the per-role caches. Both
 * handlers close the wait indicator first and then drop a body of another record type. A
 * successful verification passes its roles to GlobalConfig::roleList and, if the log-in screen is
 * open, through CreateSelectRoleMgr into a fade that ends in Init.
 */
#include "net/RoleMsgReceiver.h"

#include "city/SceneData.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/AdvancedEquipTipData.h"
#include "model/BagItemData.h"
#include "model/FriendData.h"
#include "model/GuildData.h"
#include "model/HeroData.h"
#include "model/MailData.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "model/SyncPvpData.h"
#include "bridge/DataCollectionManager.h"
#include "core/NetDelayMgr.h"
#include "login/CreateSelectRoleMgr.h"
#include "login/LoginQueuePanel.h"
#include "login/LoginUIPanel.h"
#include "net/AccountRecords.h"
#include "net/Client.h"
#include "net/GlobalConfig.h"
#include "platform/engine/Debug.h"
#include "startup/GlobalData.h"
#include "ui/FadeUIPanel.h"
#include "ui/UIMgr.h"

namespace game {

void RoleMsgReceiver::OnRespLoginQueue(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = RecordCast<LoginQueueResp>(body);
    // Closed before the null check, so a body of the wrong type cannot leave the wait indicator on
    // screen.
    NetDelayMgr::Instance().CloseLoadingUI();
    if (!resp) return;
    LoginQueuePanel* queue = LoginQueuePanel::Instance();
    if (resp->getResult() == 1) {
        // An open queue window is updated in place; the log-in screen is asked to start one only
        // when none exists.
        if (queue) {
            queue->UpdateInfo(*resp);
        } else if (engine::Ref<LoginUIPanel> login = LoginUIPanel::get_Instance()) {
            login->StartLoginQueue(*resp);
        } else {
            engine::Debug::LogWarning("RoleMsgReceiver: a queue reply without a log-in screen");
        }
    } else if (queue) {
        LoginQueuePanel::QuitQueue(nullptr);
    }
}

void RoleMsgReceiver::OnRespUserVerify(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = RecordCast<UserVerifyResp>(body);
    NetDelayMgr::Instance().CloseLoadingUI();
    if (!resp) return;
    UIMgr* ui = UIMgr::Instance();
    // False also when there is no UIMgr; then a good result still stores the roles and user id but
    // starts no scene change.
    const bool loginOpen = ui && ui->GetOpenUI("LoginUIPanel") != nullptr;
    const int32_t result = resp->getResult();
    if (result == 1) {
        std::vector<std::shared_ptr<UserRoleRe>> roles;
        for (const auto& role : resp->getList()) {
            // Null list entries are dropped here, so neither roleList nor the role scene manager
            // receives one.
            if (role) roles.push_back(role);
        }
        GlobalConfig::roleList = roles;
        if (loginOpen) {
            if (CreateSelectRoleMgr* mgr = CreateSelectRoleMgr::Instance()) {
                mgr->SaveData(roles, LoginUIPanel::GetPassWord());
                // The callback asks for the manager again instead of capturing mgr, because the
                // fade runs over time and the manager may be gone when it fires.
                FadeUIPanel::StartFade(FadeUIPanel::PromptHandler(mgr, [](std::any) {
                                           if (CreateSelectRoleMgr* m = CreateSelectRoleMgr::Instance()) m->Init();
                                       }),
                                       {}, 0.5f, 0.5f);
            } else {
                engine::Debug::LogWarning("RoleMsgReceiver: verified, but the scene has no role scene manager");
            }
        }
        // This and the next two steps run for each result 1, even without a log-in screen or role
        // scene manager.
        GlobalData::m_LoginType = LoginType::LoginTwo;
        DataCollectionManager::Instance().SubmitCollect(DataCollectType::LOGIN);
        GlobalData::m_UID = resp->getAccount();
    } else if (result == 51002) {
        Client::ResultError(result);
        if (loginOpen) {
            // Looked up again and checked, since loginOpen only says that a UI of that name was
            // open.
            if (engine::Ref<LoginUIPanel> panel = LoginUIPanel::get_Instance()) panel->AccChanelLabel();
        }
    } else {
        Client::ResultError(result);
    }
}

void RoleMsgReceiver::ClearCacheData() {
    // A model that caches data of the current role needs its own step in this function; otherwise
    // the next role would see the previous role's data.
    BagItemData::Instance().Clear();
    GuildData::get_Instance().get_campGuildData().Clear();
    GuildData::get_Instance().get_playerGuildData().Clear();
    HeroData::Instance().Clear();
    FriendData::Instance().Clear();
    MailData::Instance().Clear();
    NewPveData::Instance().Clear();
    RoleData::Instance().Clear();
    SoldierData::Instance().Clear();
    SyncPvpData::Instance().Clear();
    // The tutorial objects exist only while the tutorial runs: an absent one is skipped.
    if (UserGuide* guide = UserGuide::Instance()) guide->ResetUserGuide();
    if (UG_Main* main = UG_Main::Instance()) main->ResetAll();
    SceneData::Instance().Clear();
    // The hero-screen errand and offer belong to the role too.
    AdvancedEquipTipData::ResetForRoleChange();
}

}  // namespace game
