// RoleMsgReceiver: leaving the role. The log-out reply (a role change, a channel log-out or,
// in the log-in scene, nothing), the failed log-out, the server's kick-out notice and the
// "log in again" button both end in.
#include <stdexcept>
#include <string>

#include "bridge/VeskoPluginsUtils.h"
#include "core/Logger.h"
#include "net/records/AccountRecords.h"
#include "net/Client.h"
#include "net/GlobalConfig.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "platform/engine/SceneManager.h"
#include "startup/LoadingMgr.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

bool InLoginScene() {
    return engine::SceneManager::GetActiveScene().name == "Login";
}

void LoadLogin() {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseAllUI();
    if (LoadingMgr* loading = LoadingMgr::Instance()) loading->Load("Login", true);
}

// The code's text from the game-error table, else the code itself.
std::string KickText(int32_t code) {
    std::string text = XmlFile::Instance().GetServerErrorText(code);
    return text.empty() ? std::to_string(code) : text;
}

// The "log in again" dialog: one button, in front even during the tutorial.
void ShowLogInAgain(const std::string& text) {
    if (UIMgr* mgr = UIMgr::Instance()) {
        mgr->ShowDialog(text, UIMgr::PromptHandler(&RoleMsgReceiver::OnClickOkBtn), {}, false, {},
                        std::string("重新登入"), std::nullopt, true, false, 0);
    }
}

}  // namespace

void RoleMsgReceiver::OnRespLogout(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = dynamic_cast<UserLogoutResp*>(body.get());
    if (!resp) throw std::runtime_error("reply without UserLogoutResp");
    UnitySocket& socket = Client::GameSocket();
    if (resp->getResult() != 1) {
        const std::string text = KickText(resp->getResult());
        if (resp->getResult() == 110006) {
            VeskoPluginsUtils::get_getInstance().AnySdkLogout({});
            socket.DisconnectNow();
        }
        socket._isKickedOut = true;
        socket._isTryConnecting = false;
        ShowLogInAgain(text);
        return;
    }
    if (InLoginScene()) return;
    const bool channel = GlobalConfig::isChannelChangeRole;
    ClearCacheData();
    if (channel) {
        LoadLogin();
        GlobalConfig::isChannelChangeRole = false;
        return;
    }
    // A role change: the log-in scene offers the reply's roles without a new verification.
    socket.ResetReceiveTime();
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseAllUI();
    GlobalConfig::isChangeRole = true;
    if (LoadingMgr* loading = LoadingMgr::Instance()) loading->Load("Login", true);
    std::vector<std::shared_ptr<UserRoleRe>> roles;
    const auto& list = resp->getUserRoleRes();
    for (int32_t i = 0; i < resp->getUserRoleResSize(); ++i) roles.push_back(list.at(static_cast<size_t>(i)));
    GlobalConfig::roleList = std::move(roles);
}

void RoleMsgReceiver::OnRespPassivityLogout(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = dynamic_cast<DisconnectReq*>(body.get());
    if (!resp) throw std::runtime_error("notice without DisconnectReq");
    if (resp->getResult() == 1) return;
    UnitySocket& socket = Client::GameSocket();
    socket._isKickedOut = true;  // no automatic reconnection from now on
    socket._isTryConnecting = false;
    socket.isSendReconnect = false;
    UIMgr* mgr = UIMgr::Instance();
    if (mgr && mgr->GetOpenUI("ReconnectingPanel")) mgr->CloseUI("ReconnectingPanel");
    Logger::LogError("XXX" + std::to_string(resp->getResult()));
    ShowLogInAgain(KickText(resp->getResult()));
    socket.Close();
}

void RoleMsgReceiver::OnClickOkBtn(std::any) {
    if (InLoginScene()) return;
    ClearCacheData();
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseAllUI();
    Client::Disconnect();
    if (LoadingMgr* loading = LoadingMgr::Instance()) loading->Load("Login", true);
    Client::GameSocket()._isKickedOut = false;
}

}  // namespace game
