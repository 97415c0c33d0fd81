/*
 * Picks what the player sees first: a pending role change with known roles goes straight to the
 * role scene, anything else opens the log-in panel. Both ways end in the same tail, which adds the
 * audio listener and checks for a waiting system notice.
 */
#include "login/LoginMain.h"

#include "login/CreateSelectRoleMgr.h"
#include "login/LoginUIPanel.h"
#include "net/GlobalConfig.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "startup/GlobalData.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

void OpenLoginScreen() {
    if (UIMgr* ui = UIMgr::Instance()) {
        ui->OpenUI("LoginUIPanel");
    } else {
        engine::Debug::LogWarning("LoginMain: no panel manager in the scene, the log-in screen cannot open");
    }
}

}  // namespace

void LoginMain::Start() {
    if (GlobalConfig::isChangeRole) {
        CreateSelectRoleMgr* roles = CreateSelectRoleMgr::Instance();
        if (!GlobalConfig::roleList.empty() && roles) {
            // Roles and password are handed over before Init, which receives neither as an
            // argument. The flag drops only after that, so a later start opens the log-in panel
            // unless another role change sets it.
            roles->SaveData(GlobalConfig::roleList, LoginUIPanel::GetPassWord());
            roles->Init();
            GlobalConfig::isChangeRole = false;
        } else {
            // No role to show (or no role scene): the log-in screen; the flag stays.
            OpenLoginScreen();
        }
    } else {
        OpenLoginScreen();
    }
    gameObject()->AddComponent<engine::AudioListener>();
    CheckIfNeedShowSystemNotice();
}

void LoginMain::CheckIfNeedShowSystemNotice() {
    GlobalData& data = GlobalData::get_Instance();
    if (!data.NeedShowSystemNotice) return;
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI("SystemNoticePanel");
    data.NeedShowSystemNotice = false;
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::LoginMain)
