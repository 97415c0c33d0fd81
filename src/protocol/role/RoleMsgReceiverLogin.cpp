// RoleMsgReceiver: the component itself (registration and the message pump) and the road from a
// verified account to a started role: verification, log-in queue, log-in, the server clock.
#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/DataCollectionManager.h"
#include "bridge/VeskoPluginsUtils.h"
#include "uibase/NetDelayMgr.h"
#include "core/TimerManager.h"
#include "features/shop/VIP.h"
#include "login/CreateSelectRoleMgr.h"
#include "login/CreateSelectRolePanel.h"
#include "login/LoginQueuePanel.h"
#include "login/LoginUIPanel.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/records/AccountRecords.h"
#include "net/Client.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "protocol/role/RoleMsgSender.h"
#include "net/records/SystemRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "protocol/connection/ClientErrors.h"
#include "protocol/shop/ShopMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/FadeUIPanel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RoleMsgReceiver);

namespace {

// The Amount of a Base row as a decimal integer. A missing row or an amount that is not a
// whole number stops the handler with a clear message (the rules would be meaningless).
int32_t BaseAmount(const char* no) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(no);
    if (!row) throw std::runtime_error(std::string("Base row ") + no + " is missing");
    const std::string& text = row->Amount;
    int32_t value = 0;
    // from_chars skips no leading spaces and stops at the first character that is not a digit, so
    // the end test catches leftovers: "300" gives 300, while "300s", " 300", an empty text and a
    // number too large for 32 bits all throw.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw std::runtime_error(std::string("Base row ") + no + " amount is not a whole number: " + text);
    }
    return value;
}

// Casts the body to the expected record. A null body and a body of another type both make the cast
// yield null, and the exception then names the record that was expected. The returned reference
// points into the object owned by `body`, so it must not be kept after the handler lets go of that
// pointer.
template <class Record>
Record& BodyAs(const std::shared_ptr<MessageBody>& body, const char* what) {
    auto* record = dynamic_cast<Record*>(body.get());
    if (!record) throw std::runtime_error(std::string("reply without ") + what);
    return *record;
}

}  // namespace

void RoleMsgReceiver::Awake() {
    // Heads and heartbeats carry the logged-in role (0 before the log-in reply).
    RoleData::FeedMessageHeads();
    InitNetMessage();
}

void RoleMsgReceiver::Update() {
    Client::NetMessageDispather().OnUpdate();
}

// Nearly every handler is bound to `this`, so the receiver has to stay alive for as long as
// messages are delivered.
void RoleMsgReceiver::InitNetMessage() {
    using H = EventDispatcher::EventHandler;
    Client::NetMessageRegist(SERVER_RECONNECT_REQ_RESP, H(this, &RoleMsgReceiver::OnReconnectServerResp));
    Client::NetMessageRegist(SERVER_GET_SYS_TIME_RESP, H(this, &RoleMsgReceiver::OnRespGetSysTime));
    Client::NetMessageRegist(SERVER_LOGIN_VERIFY_RESP, H(this, &RoleMsgReceiver::OnRespUserVerify));
    Client::NetMessageRegist(SERVER_QUERY_QUEUE_RESP, H(this, &RoleMsgReceiver::OnRespLoginQueue));
    Client::NetMessageRegist(SERVER_LOGIN_RESP, H(this, &RoleMsgReceiver::OnRespLogin));
    Client::NetMessageRegist(SERVER_FUNGUIDE_RESP, H(this, &RoleMsgReceiver::OnRespFunGuide));
    Client::NetMessageRegist(SERVER_ROLE_CHECK_NAME_RESP, H(this, &RoleMsgReceiver::OnRespCheckRoleName));
    Client::NetMessageRegist(SERVER_ROLE_CHANGE_RESP, H(this, &RoleMsgReceiver::OnRespChangeRoleName));
    Client::NetMessageRegist(SERVER_LOGOUT_RESP, H(this, &RoleMsgReceiver::OnRespLogout));
    Client::NetMessageRegist(SERVER_PASSIVITY_LOGOUT_RESP, H(this, &RoleMsgReceiver::OnRespPassivityLogout));
    Client::NetMessageRegist(SERVER_ROLE_DETAIL_RESP, H(this, &RoleMsgReceiver::OnRespRoleDetail));
    Client::NetMessageRegist(SERVER_ROLE_INFO_RESP, H(this, &RoleMsgReceiver::OnRespRoleInfo));
    Client::NetMessageRegist(SERVER_WATCH_ROLE_RESP, H(this, &RoleMsgReceiver::OnRespWatchRole));
    Client::NetMessageRegist(SERVER_UPDATE_NEW_GUIDE_STEP_RESP,
                             H(this, &RoleMsgReceiver::OnRespUpdateNewGuideStep));
    Client::NetMessageRegist(SERVER_UPDATE_SP_RESP, H(this, &RoleMsgReceiver::OnRespUpdateSp));
    Client::NetMessageRegist(SERVER_UPDATE_EG_RESP, H(this, &RoleMsgReceiver::OnRespUpdateEg));
    // Static, hence bound without `this`.
    Client::NetMessageRegist(SERVER_EXCHANGE_CODE_RESP, H(&RoleMsgReceiver::receiveExchangeCodeResp));
    Client::NetMessageRegist(SERVER_POPREDPOINT_RESP, H(this, &RoleMsgReceiver::OnRespPopRedPoint));
}

// Everything the reply depends on is checked first: the result, the role list, the open log-in
// screen and the role stage. Only then is anything handed over, so a throw on the way leaves the
// stage without half of the data. The log-in screen must still be open because the password is
// read from it.
void RoleMsgReceiver::OnRespUserVerify(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto& resp = BodyAs<UserVerifyResp>(body, "UserVerifyResp");
    if (resp.getResult() != 1) {
        ClientErrors::ResultError(resp.getResult());
        return;
    }
    // The roles by index up to count: a count beyond the list is a broken reply.
    std::vector<std::shared_ptr<UserRoleRe>> roles;
    const auto& list = resp.getList();
    // at() throws on a missing entry instead of reading past the end: a count of 3 with two roles
    // stops at index 2. A count smaller than the list leaves the remaining roles out.
    for (int32_t i = 0; i < resp.getCount(); ++i) roles.push_back(list.at(static_cast<size_t>(i)));

    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* loginPanel = mgr ? mgr->GetOpenUI("LoginUIPanel") : nullptr;
    LoginUIPanel* login = loginPanel ? loginPanel->gameObject()->GetComponent<LoginUIPanel>() : nullptr;
    if (!login) throw std::runtime_error("verification reply without the log-in screen open");
    CreateSelectRoleMgr* stage = CreateSelectRoleMgr::Instance();
    if (!stage) throw std::runtime_error("verification reply without the role stage");
    // Saved before the fade starts, so the roles and the password are in place whenever the fade
    // calls Init.
    stage->SaveData(std::move(roles), login->GetPassWord());
    FadeUIPanel::StartFade(FadeUIPanel::PromptHandler(stage, &CreateSelectRoleMgr::Init), {}, 0.5f, 0.5f);

    // The first verified sign-in of this device, reported once.
    if (engine::PlayerPrefs::GetInt("frist") == 0) {
        // Written before the event is sent, so a failure while sending does not lead to a second
        // report at the next sign-in.
        engine::PlayerPrefs::SetInt("frist", 1);
        GlobalData& data = GlobalData::get_Instance();
        const std::string channel = data.ChannelName == "appstore" ? std::string("0") : GlobalData::channelId;
        VeskoPluginsUtils::get_getInstance().U3DCustomEvent(
            "2", channel, RoleData::Instance().get_accoutName(), "40", data.get_ScreenResolution());
    }
    // Reached only if nothing above threw: a broken reply leaves the log-in type and m_UID as they
    // were.
    GlobalData::m_LoginType = LoginType::LoginTwo;
    DataCollectionManager::Instance().SubmitCollect(DataCollectType::LOGIN);
    GlobalData::m_UID = resp.getAccount();
}

void RoleMsgReceiver::OnRespLoginQueue(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = std::dynamic_pointer_cast<LoginQueueResp>(body);
    if (!resp) throw std::runtime_error("reply without LoginQueueResp");
    LoginQueuePanel* queue = LoginQueuePanel::Instance();
    if (resp->getResult() == 1) {
        // An open panel means the player is already waiting, so it is only refreshed. Without one
        // the log-in screen starts the queue, and with neither of them present the reply has no
        // effect.
        if (queue) {
            queue->UpdateInfo(*resp);
        } else if (auto login = LoginUIPanel::get_Instance()) {
            login->StartLoginQueue(*resp);
        }
    } else if (queue) {
        queue->QuitQueue(nullptr);
    }
}

void RoleMsgReceiver::OnRespLogin(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = std::dynamic_pointer_cast<UserLoginResp>(body);
    if (!resp) throw std::runtime_error("reply without UserLoginResp");
    // Has to come before SendReqCreateRole, which reads the gate server and the role name back
    // through get_UserData.
    RoleData::Instance().set_UserData(resp);
    if (resp->getResult() != 1) {
        ClientErrors::ResultError(resp->getResult());
        if (CreateSelectRolePanel* panel = CreateSelectRolePanel::Instance()) panel->SetHasNotClickOk();
        DataCollectionManager::Instance().RemoveType(DataCollectType::LOGIN);
        return;
    }
    // GetFuncNum is not given a level, so the VIP level is stored before the two caps are read.
    ShopPaymentData::set_CURRENT_VIP_LEVEL(resp->getVipLevel());
    maxSp = VIP::get_Instance().GetFuncNum(VIP::VipFuncType::VipFuncType_SPNum);
    // BaseAmount throws on a missing or malformed row. That happens ahead of SendReqCreateRole, so
    // in that case no timer is started, no role request is sent and "CurrRoleId" keeps its old
    // value.
    addSpTime = BaseAmount("Condition105");
    maxEg = VIP::get_Instance().GetFuncNum(VIP::VipFuncType::VipFuncType_EngNum);
    addEgTime = BaseAmount("Condition169");
    // Called after the four recovery values are set, because the timer it starts works with them.
    SendReqCreateRole();
    engine::PlayerPrefs::SetInt("CurrRoleId", resp->getRoleId());
    ShopMsgSender::QueryStore(4);
}

void RoleMsgReceiver::SendReqCreateRole() {
    // Without a timer manager the role still starts, only without recovery by time.
    if (auto timers = TimerManager::Instance()) {
        timers->AddTimerRepeat(
            kSpTimer, 1.0f, TimerManager::TimerManagerHandler(this, &RoleMsgReceiver::AutoUpdateSpAndEnergy));
    }
    RoleMsgSender::ReqGetSysTime();
    RoleMsgSender::ReqRoleDetailQuery();
    UIMgr* mgr = UIMgr::Instance();
    // Must precede the opening of "LoadingPanel" below, which would otherwise be closed along with
    // the rest.
    if (mgr) mgr->CloseAllUI();
    const auto& login = RoleData::Instance().get_UserData();
    // With no stored log-in reply the statistics get gate server 0 and an empty role name.
    DataCollectionManager::Instance().DataCollectionInit(
        login ? login->getGateServerId() : 0, engine::PlayerPrefs::GetString("LastIP"),
        RoleData::Instance().get_accoutName(), login ? login->getRoleName() : std::string());
    if (mgr) mgr->OpenUI("LoadingPanel", false, "", false, 0);
}

void RoleMsgReceiver::OnRespGetSysTime(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto& resp = BodyAs<SysTimeResp>(body, "SysTimeResp");
    if (resp.getResult() != 1) return;
    // Server time minus local time in milliseconds: 1000500 against 1000000 gives 500, and a
    // device clock that runs ahead gives a negative offset. The local clock is read when the reply
    // is handled, so the reply's travel and queueing time makes the offset smaller by that amount.
    GlobalData::get_Instance().set_DetaTimeBetweenServeAndClient(resp.getCurrTime() -
                                                                 GlobalData::LocalMilliseconds());
}

}  // namespace game
