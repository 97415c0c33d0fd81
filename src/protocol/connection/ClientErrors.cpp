// What the network client's failures do on the screens: the failed-request tip or dialog, and
// "log in again".
#include "protocol/connection/ClientErrors.h"

#include "bridge/DataCollectionManager.h"
#include "bridge/VeskoPluginsUtils.h"
#include "core/Logger.h"
#include "net/Client.h"
#include "net/GlobalConfig.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "startup/LoadingMgr.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {
// The result code of a log-in the server no longer accepts.
constexpr int32_t kLoginInvalid = 20029;
}  // namespace

void ClientErrors::ResultError(int32_t errorCode) {
    Logger::LogError("ResultError " + std::to_string(errorCode));
    std::string text = XmlFile::Instance().GetServerErrorText(errorCode);
    if (text.empty()) text = std::to_string(errorCode);
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    if (errorCode == kLoginInvalid) {
        ui->ShowDialog(text, UIMgr::PromptHandler(&ClientErrors::ReConnectGameSocket), {}, false, {},
                       std::string("重新登陆"), std::nullopt, true);
    } else {
        ui->ShowWordTips(text);
    }
}

void ClientErrors::ReConnectGameSocket(std::any) {
    RoleMsgReceiver::ClearCacheData();
    Client::Disconnect();
    DataCollectionManager::Instance().RemoveType(DataCollectType::DIS_CONNECT);
    VeskoPluginsUtils::get_getInstance().U3DCollectLoginAgain(false);
    Client::GameSocket()._tryConnectMaxNum = GlobalConfig::NETWORK_RECONNECT_MAX_NUM;
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseAllUI();
    if (LoadingMgr* loading = LoadingMgr::Instance()) loading->Load("Login", true);
}

}  // namespace game
