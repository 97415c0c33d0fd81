/*
 * Keeps the queue window's labels current from two timers and the server's replies. The first
 * UpdateInfo looks up the widgets, starts the one-second clock and, if a server is chosen, the
 * polling; each reply then either moves the position or, with its flag set, stops both timers.
 * Leaving goes through the log-in screen, which drops the connection, before the window closes.
 */
#include "login/LoginQueuePanel.h"

#include "uibase/NetDelayMgr.h"
#include "login/LoginUIPanel.h"
#include "net/records/AccountRecords.h"
#include "protocol/role/RoleMsgSender.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

engine::Ref<LoginQueuePanel> g_instance;

widgets::UILabel* FindLabel(engine::Transform* root, std::string_view path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
}

}  // namespace

LoginQueuePanel* LoginQueuePanel::Instance() {
    return g_instance.get();
}

void LoginQueuePanel::Awake() {
    g_instance = this;
}

void LoginQueuePanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // Only the registered window clears the pointer, so a newer one whose Awake has already
    // replaced it stays reachable.
    if (g_instance == this) g_instance = nullptr;
}

void LoginQueuePanel::FindChildObjs() {
    engine::Transform* root = transform();
    serverName = FindLabel(root, "Info/Server");
    queuePos = FindLabel(root, "Info/Pos");
    waitTime = FindLabel(root, "Info/Time");
    if (engine::Transform* quit = root->Find("Info/BtnQuit")) {
        btnQuit = widgets::UIEventListener::Get(quit->gameObject());
        btnQuit->onClick += widgets::UIEventListener::VoidDelegate::Handler(&LoginQueuePanel::QuitQueue);
    }
    engine::Ref<LoginUIPanel> login = LoginUIPanel::get_Instance();
    const bool hasServer = login && login->GetCurServer().has_value();
    if (!hasServer) engine::Debug::LogWarning("LoginQueuePanel: no log-in screen or no chosen server; the queue is not polled");
    if (serverName) serverName->set_text(hasServer ? login->GetCurServer()->name : std::string());
    // The direct call fills the time label at once instead of after a second. It also counts, so
    // the label starts at 1 and the first repeat shows 2.
    TimeClock();
    InvokeRepeating(&LoginQueuePanel::TimeClock, 1.0f, 1.0f);
    if (hasServer) {
        InvokeRepeating(&LoginQueuePanel::QueryLoginQueue, static_cast<float>(QUERY_INTE_TIME),
                        static_cast<float>(QUERY_INTE_TIME));
    }
}

void LoginQueuePanel::UpdateInfo(const LoginQueueResp& reply) {
    if (!serverName) FindChildObjs();
    if (reply.getFlag() != 0) {
        CancelInvoke(&LoginQueuePanel::TimeClock);
        CancelInvoke(&LoginQueuePanel::QueryLoginQueue);
        NetDelayMgr::Instance().OpenLoadingUI();
        return;
    }
    if (queuePos) queuePos->set_text(std::to_string(reply.getIndex()));
}

void LoginQueuePanel::TimeClock() {
    ++timeClock;
    std::string text;
    const XmlFile& xml = XmlFile::Instance();
    // The minute part appears from 60 on: 59 gives only "59" and the seconds text, 60 gives 1
    // minute 0 seconds, and 75 gives 1 minute 15 seconds.
    if (timeClock >= 60) text += std::to_string(timeClock / 60) + xml.GetText("time_minute");
    text += std::to_string(timeClock % 60) + xml.GetText("time_second");
    if (waitTime) waitTime->set_text(text);
}

void LoginQueuePanel::QueryLoginQueue() {
    // The poll cancels itself here, because the account it asks for belongs to a log-in screen
    // that no longer exists. The clock timer keeps running.
    if (!LoginUIPanel::get_Instance()) {
        engine::Debug::LogWarning("LoginQueuePanel: the log-in screen is gone; the queue is no longer polled");
        CancelInvoke(&LoginQueuePanel::QueryLoginQueue);
        return;
    }
    RoleMsgSender::QueryLoginQueue(LoginUIPanel::GetCurAccount());
}

void LoginQueuePanel::QuitQueue(engine::GameObject*) {
    if (engine::Ref<LoginUIPanel> login = LoginUIPanel::get_Instance()) {
        login->QuitLoginQueue();
    } else {
        engine::Debug::LogWarning("LoginQueuePanel: left the queue without a log-in screen");
    }
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("LoginQueuePanel");
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::LoginQueuePanel)
