/*
 * Carries a log-in from the enter button to the sent verification. The tap starts the channel
 * sign-in; its answer fills the account fields in GlobalData, checks the chosen server and begins
 * a connection. The connect handler only raises mbLogin, and Update polls that flag each frame,
 * ends the loading indicator and sends the verification. Start has to drop the old connection and
 * account data before a new attempt. The queue methods swap the account info for the queue window
 * and back, and the song scroller shares Update but nothing else with the log-in.
 */
#include "login/LoginUIPanel.h"

#include <arpa/inet.h>

#include <cctype>
#include <unordered_map>

#include "battle/render/GraphicsQualityManager.h"
#include "bridge/BatteryPower.h"
#include "bridge/DataCollectionManager.h"
#include "bridge/VeskoPluginsUtils.h"
#include "audio/AudioManager.h"
#include "core/LocalStoreManager.h"
#include "core/TextParse.h"
#include "uibase/NetDelayMgr.h"
#include "login/LoginQueuePanel.h"
#include "net/records/AccountRecords.h"
#include "net/Client.h"
#include "protocol/role/RoleMsgSender.h"
#include "platform/device/Keychain.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

engine::Ref<LoginUIPanel> g_instance;

constexpr float kConnectWatchSeconds = 8.0f;
// Play time set after the last song row. Being negative it delays the next round: a row with
// StartMoveTime 5 starts 47 seconds after the wrap.
constexpr float kSongPause = -42.0f;
constexpr int kSoundChangeServer = 200065;

using Listener = widgets::UIEventListener;

// Tells which credential the channel works with: the session id on these two, the log-in string on
// the others. GetAccAndPassword checks and SendVerification sends by this same test, so both
// always look at the same field.
bool SessionChannel() {
    const std::string& channel = GlobalData::get_Instance().ChannelName;
    return channel == "appstore" || channel == "Vesko";
}

// A null root, a missing path or a missing component all give an empty Ref. Callers test it, so a
// layout without one widget loses that widget and not the whole screen.
template <class T>
engine::Ref<T> FindComponent(engine::Transform* root, std::string_view path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? engine::Ref<T>(t->gameObject()->GetComponent<T>()) : engine::Ref<T>();
}

engine::GameObject* FindObject(engine::Transform* root, std::string_view path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// A host name by the rules of internet host names: dot-separated labels of letters, digits and
// hyphens, each 1 to 63 characters and not starting or ending with a hyphen, 253 at most.
bool IsHostName(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    size_t start = 0;
    // The bound includes size() so that a trailing dot yields one last, empty label: for "ab."
    // start reaches 3, the label is empty and the name is refused.
    while (start <= host.size()) {
        size_t dot = host.find('.', start);
        std::string_view label = host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label) {
            // The cast matters: isalnum is undefined for negative values, which plain char can
            // hold for bytes above 127.
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
        }
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
    return false;
}

}  // namespace

engine::Ref<LoginUIPanel> LoginUIPanel::get_Instance() {
    return g_instance;
}

std::string LoginUIPanel::GetCurAccount() {
    return GlobalData::m_UID;
}

std::string LoginUIPanel::GetPassWord() {
    return LocalStoreManager::Instance().GetPassword();
}

bool LoginUIPanel::IsConnectableAddress(std::string_view host, int port) {
    if (port < 1 || port > 65535) return false;
    // inet_pton needs a terminated string, which a string_view does not promise. The 16-byte
    // buffer fits the longer IPv6 form; the parsed bytes themselves are not used.
    const std::string text(host);
    unsigned char buffer[16];
    if (inet_pton(AF_INET, text.c_str(), buffer) == 1 || inet_pton(AF_INET6, text.c_str(), buffer) == 1) return true;
    // All-digit labels would read as a malformed address, not a name.
    bool digitsAndDots = !host.empty();
    for (char c : host) digitsAndDots = digitsAndDots && (std::isdigit(static_cast<unsigned char>(c)) || c == '.');
    return !digitsAndDots && IsHostName(host);
}

void LoginUIPanel::Awake() {
    // The launcher hand-over may write its fields before the screen starts.
    g_instance = this;
}

void LoginUIPanel::ShowTip(std::string_view key) const {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText(key));
}

// Clears what an earlier session left on the game socket: the receive time and the connecting and
// kicked-out marks. Both callers disconnect first.
void LoginUIPanel::ResetGameConnection() {
    UnitySocket& game = Client::GameSocket();
    game.ResetReceiveTime();
    game._isTryConnecting = false;
    game._isKickedOut = false;
}

void LoginUIPanel::Start() {
    g_instance = this;
    myTransform = transform();
    // A screen that starts is always disconnected, also when coming back from the role scene.
    Client::Disconnect();
    GlobalData::m_LoginType = LoginType::LoginOne;
    ResetGameConnection();
    // Fills the widget references; mVersionLabel and songObj, used further down, are still empty
    // before this call.
    Initialization();
    InitializationOfServer();
    if (mVersionLabel) mVersionLabel->set_text(XmlFile::Instance().GetText("Version", {GlobalData::get_Instance().get_Version()}));
    // The layout position is kept because the scroller moves this object and has to bring it back
    // for each round.
    if (songObj) songObjOriPos = songObj->transform()->localPosition();
    InitSongLabel();
    // Rows are looked up by index from 0 while their No counts from 1, so index 0 is expected to
    // give the row with No 1; UpdateSong checks this.
    if (const SongInfo* info = XmlFile::Instance().GetSongInfo(songIndex)) songInfo = *info;
    VeskoPluginsUtils::get_getInstance().ShowADFromURL();
    if (BatteryPower* battery = BatteryPower::instance()) battery->Initialize();
    if (GraphicsQualityManager* graphics = GraphicsQualityManager::instance()) graphics->SetResolutionByXmlConfig();
    // Forgets the account of an earlier log-in, so SendVerification has nothing to send until a
    // new sign-in answer fills these fields.
    GlobalData::m_Validate.clear();
    GlobalData::m_UID.clear();
    GlobalData::m_SessionId.clear();
    VeskoPluginsUtils::get_getInstance().SetAnySdkLoginHandler(
        VeskoPluginsUtils::AnyLoginSdkHandler(this, &LoginUIPanel::GetAccAndPassword));
}

// Binds the widgets by their path under the screen and sets the fixed texts. Each lookup may come
// back empty and is tested before use.
void LoginUIPanel::Initialization() {
    engine::Transform* root = myTransform;
    auto click = [this, root](std::string_view path) {
        if (engine::GameObject* go = FindObject(root, path))
            Listener::Get(go)->onClick += Listener::VoidDelegate::Handler(this, &LoginUIPanel::OnClick);
    };
    // Direct account area and registration form.
    InitializationForms();
    // OnClick receives the object and looks up its name, the last part of the path:
    // "ShowAccountInfo/EnterGameButton" arrives as "EnterGameButton". A renamed button must change
    // both here and in OnClick's table.
    for (const char* path : {"InputAccAndPsw/LoginButton", "InputAccAndPsw/AnchorBottomRight/NewAccountButton",
                             "InputAccAndPsw/AnchorBottomRight/AKeyButton", "Registration/CancelButton",
                             "Registration/RegisAndLoginButton", "ShowAccountInfo/AccChanelLabel",
                             "ShowAccountInfo/ClickToChangeLabel", "ShowAccountInfo/EnterGameButton",
                             "ServerOption/LastLoginInfoLabel", "RegistrationSuccess/RegSussSureButton"})
        click(path);
    const XmlFile& xml = XmlFile::Instance();
    if (auto label = FindComponent<widgets::UILabel>(root, "Registration/CancelButton/Label")) label->set_text(xml.GetText("cancel"));
    if (auto label = FindComponent<widgets::UILabel>(root, "RegistrationSuccess/RegSussSureButton/Label"))
        label->set_text(xml.GetText("enter"));
    // Account info.
    mShowAccountInfo = FindObject(root, "ShowAccountInfo");
    mAccountLabel = FindComponent<widgets::UILabel>(root, "ShowAccountInfo/AccountLabel");
    mServerNameLabel = FindComponent<widgets::UILabel>(root, "ShowAccountInfo/ServerNameLabel");
    mAccChanelLabel = FindComponent<widgets::UILabel>(root, "ShowAccountInfo/AccChanelLabel");
    mClickToChangeLabel = FindComponent<widgets::UILabel>(root, "ShowAccountInfo/ClickToChangeLabel");
    mAccountBackground = FindObject(root, "ShowAccountInfo/AccountBackground");
    if (mAccChanelLabel) mAccChanelLabel->set_text(xml.GetText("AccChanel"));
    if (mClickToChangeLabel) mClickToChangeLabel->set_text(xml.GetText("ClickToChange"));
    if (mAccountLabel) mAccountLabel->gameObject()->SetActive(false);
    if (mAccChanelLabel) mAccChanelLabel->gameObject()->SetActive(false);
    if (mAccountBackground) mAccountBackground->SetActive(false);
    // Server list.
    mServerOption = FindObject(root, "ServerOption");
    mAllServerLabel = FindComponent<widgets::UILabel>(root, "ServerOption/AllServerLabel");
    mLastLoginLabel = FindComponent<widgets::UILabel>(root, "ServerOption/LastLoginLabel");
    mLastLoginInfoLabel = FindComponent<widgets::UILabel>(root, "ServerOption/LastLoginInfoLabel");
    mServerInfoLabel = FindComponent<widgets::UILabel>(root, "ServerOption/ServerInfoLabel");
    mServerCount = root ? root->Find("ServerOption/ServerCountPanel/ServerCount") : nullptr;
    mServerList = root ? root->Find("ServerOption/ServerList") : nullptr;
    mServerIntervalButton = FindObject(root, "ServerOption/ServerIntervalButton");
    mServerChooseButton = FindObject(root, "ServerOption/ServerChooseButton");
    // The page text is read from the template button's own label, so mServerIntervalButton has to
    // be found first. Without it only the "login_11" text shows.
    if (mServerInfoLabel) {
        std::string page;
        if (mServerIntervalButton) {
            if (auto label = FindComponent<widgets::UILabel>(mServerIntervalButton->transform(), "Label")) page = label->text();
        }
        mServerInfoLabel->set_text(xml.GetText("login_11") + page);
    }
    mVersionLabel = FindComponent<widgets::UILabel>(root, "Public/AnchorBottomRight/Version");
    songObj = FindObject(root, "Song/AnchorLeft/SongPanel/SongMgr");
}

// Turns the clicked object's name into an action. Names mapped to None are bound in Initialization
// but do nothing here, the same result as a name not in the table.
void LoginUIPanel::OnClick(engine::GameObject* button) {
    if (!button) return;
    enum class Action { None, DirectLogin, OneKey, Register, ChangeServer, Enter, LastServer };
    static const std::unordered_map<std::string, Action> kActions = {
        {"LoginButton", Action::DirectLogin},     {"NewAccountButton", Action::None},
        {"CancelButton", Action::None},           {"AccChanelLabel", Action::None},
        {"RegSussSureButton", Action::None},      {"AKeyButton", Action::OneKey},
        {"RegisAndLoginButton", Action::Register}, {"ClickToChangeLabel", Action::ChangeServer},
        {"EnterGameButton", Action::Enter},       {"LastLoginInfoLabel", Action::LastServer},
    };
    auto it = kActions.find(button->name());
    if (it == kActions.end()) return;
    switch (it->second) {
        case Action::ChangeServer:
            if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kSoundChangeServer);
            ClickToChangeLabel();
            break;
        case Action::Enter:
            EnterGame();
            break;
        case Action::LastServer:
            TakeLastServer();
            break;
        case Action::DirectLogin:
            LoginButton();
            break;
        case Action::OneKey:
            AKeyButton();
            break;
        case Action::Register:
            RegisAndLoginButton();
            break;
        case Action::None:
            break;
    }
}

// Does not connect by itself. The connection begins in GetAccAndPassword, once the sign-in has
// answered with usable account data.
void LoginUIPanel::EnterGame() {
    DataCollectionManager::Instance().StartCollect(DataCollectType::LOGIN);
    VeskoPluginsUtils::get_getInstance().AnySdkLogin(
        VeskoPluginsUtils::AnyLoginSdkHandler(this, &LoginUIPanel::GetAccAndPassword));
}

// Takes the sign-in answer through a row of gates: cancelled, missing account data, no server,
// server state, unusable address. Each gate that fails returns before the connection is touched,
// so the loading indicator and the watch start only for an attempt the socket accepted.
void LoginUIPanel::GetAccAndPassword(const std::optional<std::string>& ret, const std::optional<std::string>& uin,
                                     const std::optional<std::string>& sessionid,
                                     const std::optional<std::string>& loginString) {
    std::string validate = loginString.value_or("");
    // The log-in string arrives with "$$$" in place of commas: "a$$$b" is stored as "a,b".
    ReplaceAll(validate, "$$$", ",");
    // Stored before the result is looked at, so a cancelled answer also replaces the earlier
    // account data, with empty strings where a value is absent.
    GlobalData::m_Validate = validate;
    GlobalData::m_UID = uin.value_or("");
    GlobalData::m_SessionId = sessionid.value_or("");
    const std::string result = ret.value_or("");
    if (result == "0") return;  // cancelled
    // Only a cancel stops by itself: a failed sign-in ("1") goes on like a success, and its
    // empty account data ends it with the channel's missing-data tip.
    if (SessionChannel()) {
        if (GlobalData::m_SessionId.empty() || GlobalData::m_UID.empty()) return ShowTip("login_17");
    } else if (GlobalData::m_Validate.empty() || GlobalData::m_UID.empty()) {
        return ShowTip("login_16");
    }
    if (!mCurServer) {
        engine::Debug::LogWarning("LoginUIPanel: no game server to connect to (the server list is empty)");
        return ShowTip("login_1");
    }
    if (mCurServer->state == 4) return ShowTip("login_19");
    const ServerIp server = *mCurServer;
    if (!IsConnectableAddress(server.ip, server.port)) {
        engine::Debug::LogWarning("LoginUIPanel: server " + server.id + " has no usable address: " + server.ip + ":" +
                                  std::to_string(server.port));
        NetDelayMgr::Instance().CloseLoadingUI();
        return ShowTip("login_1");
    }
    // A fresh flag per attempt: a completion of an older attempt cannot mark this one.
    mbLogin = std::make_shared<std::atomic<bool>>(false);
    // The handler holds only a weak reference. Once mbLogin points to a new block, lock() on the
    // old one gives null and a late result is dropped.
    std::weak_ptr<std::atomic<bool>> flag = mbLogin;
    UnitySocket::OnSocketConnectHandler handler(mbLogin.get(), [flag](bool connected) {
        if (auto f = flag.lock()) f->store(connected);
    });
    // The screen watches the attempt on engine time; the connection's own wall-clock watch is
    // off for it, so a hung attempt is reported once.
    UnitySocket& game = Client::GameSocket();
    const std::chrono::milliseconds ownTimeOut = game.getConnectTimeOut();
    game.setConnectTimeOut(std::chrono::milliseconds(0));
    const bool accepted = Client::Connect(server.ip, server.port, handler);
    // Put back before the result is tested, so a refused attempt leaves the socket's own setting
    // unchanged too.
    game.setConnectTimeOut(ownTimeOut);
    if (!accepted) {
        NetDelayMgr::Instance().CloseLoadingUI();
        return ShowTip("login_1");
    }
    // Written once the attempt is accepted, not once it succeeds: these preferences name the
    // server last tried.
    engine::PlayerPrefs::SetString("LastIP", server.ip);
    engine::PlayerPrefs::SetString("LastPort", std::to_string(server.port));
    engine::PlayerPrefs::SetString("LastServerId", server.id);
    // The indicator and the watch start together and CheckConnection ends them together; an
    // indicator opened without the watch would not be closed by it.
    NetDelayMgr::Instance().OpenLoadingUI();
    checkSocketConnTimeout = true;
    socketConnTime = engine::Time::time();
}

void LoginUIPanel::OnSocketConnectHandler(bool connected) {
    mbLogin->store(connected);
}

// The connection is polled here because the connect handler may run on another thread and must not
// touch widgets or send messages itself.
void LoginUIPanel::Update() {
    CheckConnection();
    SendVerification();
    UpdateSong(engine::Time::deltaTime());
}

// Ends the wait in one of two ways: the socket reports the attempt as finished, or the time runs
// out. It does not ask whether the connection came up; that is mbLogin's part, read in
// SendVerification.
void LoginUIPanel::CheckConnection() {
    if (!checkSocketConnTimeout) return;
    UnitySocket& game = Client::GameSocket();
    if (game.BeginConnectIsBack) {
        NetDelayMgr::Instance().CloseLoadingUI();
        // Strictly greater: an attempt started at 100.0 still waits at 108.0 and is reported in
        // the first frame after it.
        checkSocketConnTimeout = false;
    } else if (engine::Time::time() - socketConnTime > kConnectWatchSeconds) {
        const std::string ip = mCurServer ? mCurServer->ip : std::string();
        const std::string port = mCurServer ? std::to_string(mCurServer->port) : std::string();
        game.OnError("Connect server timeout! " + ip + ": " + port);
        NetDelayMgr::Instance().CloseLoadingUI();
        checkSocketConnTimeout = false;
    }
}

void LoginUIPanel::SendVerification() {
    // Both must hold. A raised flag on a socket that is not connected yet stays raised, and the
    // next frame tests again.
    if (!mbLogin->load() || !Client::GameSocket().get_IsConnected()) return;
    bool tried = false;
    bool sent = false;
    if (SessionChannel()) {
        if (!GlobalData::m_SessionId.empty() && !GlobalData::m_UID.empty()) {
            tried = true;
            sent = RoleMsgSender::ReqUserVerify(GlobalData::m_UID, "", GlobalData::m_SessionId, "");
            // Stored only after the send was accepted, so a failed one leaves the earlier stored
            // value in place. The same goes for the log-in string below.
            if (sent) device::Keychain::Set("sessionid", GlobalData::m_SessionId);
        }
    } else if (!GlobalData::m_Validate.empty() && !GlobalData::m_UID.empty()) {
        tried = true;
        sent = RoleMsgSender::ReqUserVerify(GlobalData::m_UID, "", "", GlobalData::m_Validate);
        if (sent) device::Keychain::Set("validate", GlobalData::m_Validate);
    }
    // The session and the log-in string are secrets: they go to the protected credential store,
    // never into the plain preferences; only the account id is a preference.
    if (sent) {
        engine::PlayerPrefs::SetString("uin", GlobalData::m_UID);
    } else if (tried) {
        Client::Disconnect();
        ShowTip("login_2");
    }
    // Lowered after any outcome, so one completed connection leads to at most one verification;
    // without this it would be sent again each frame.
    mbLogin->store(false);
}

void LoginUIPanel::InitSongLabel() {
    if (!songObj) return;
    for (const SongInfo& row : XmlFile::Instance().GetSongList()) {
        // The children of the song object are named by row number. A row without a child is
        // skipped, and a child without a row is not switched on here.
        engine::Transform* child = songObj->transform()->Find(std::to_string(row.No));
        if (!child) continue;
        if (auto* label = child->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(row.Name);
        child->gameObject()->SetActive(true);
    }
}

// Moves the song text one row at a time. songIndex counts the rows already started in this round,
// so the row waiting is No songIndex + 1, and songInfo holds it until play time reaches its
// StartMoveTime. Each step slides the whole panel, dims the previous row, lights the new one and
// loads the next.
void LoginUIPanel::UpdateSong(float deltaTime) {
    songPlayTime += deltaTime;
    // An empty songInfo, as after a failed lookup, or a row number out of sequence stops the
    // scroller here, although play time keeps adding up.
    if (!songInfo || songPlayTime < songInfo->StartMoveTime || songInfo->No != songIndex + 1) return;
    if (!songObj) return;
    engine::Transform* t = songObj->transform();
    if (songIndex == 0) t->set_localPosition(songObjOriPos);
    songMovePos.x = songInfo->Position;
    songMovePos.y = 0.0f;
    songMovePos.z = 0.0f;
    widgets::TweenPosition::Begin(songObj.get(), songInfo->MoveTime, songMovePos);
    // The first row of a round has no predecessor to dim.
    if (songIndex > 0) {
        if (engine::Transform* done = t->Find(std::to_string(songIndex)))
            widgets::TweenColor::Begin(done->gameObject(), 2.0f, engine::Color(0.333f, 0.333f, 0.333f, 1.0f));
    }
    if (engine::Transform* next = t->Find(std::to_string(songIndex + 1)))
        widgets::TweenColor::Begin(next->gameObject(), 2.0f, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    ++songIndex;
    // With 3 rows the third step raises songIndex to 3, which sets it back to 0 and the play time
    // to -42, so the lookup below fetches the first row again.
    if (static_cast<size_t>(songIndex) >= XmlFile::Instance().GetSongList().size()) {
        t->set_localPosition(songObjOriPos);
        songPlayTime = kSongPause;
        songIndex = 0;
    }
    const SongInfo* info = XmlFile::Instance().GetSongInfo(songIndex);
    songInfo = info ? std::optional<SongInfo>(*info) : std::nullopt;
}

void LoginUIPanel::StartLoginQueue(const LoginQueueResp& reply) {
    if (mShowAccountInfo) mShowAccountInfo->SetActive(false);
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* window = ui ? ui->OpenUI("LoginQueuePanel") : nullptr;
    LoginQueuePanel* queue = window ? window->gameObject()->GetComponent<LoginQueuePanel>() : nullptr;
    if (!queue) {
        engine::Debug::LogError("LoginUIPanel: the queue window cannot open");
        return;
    }
    // This first UpdateInfo also finds the window's widgets and starts its clock and polling, so
    // opening the panel alone would leave it idle.
    queue->UpdateInfo(reply);
}

// Reached from the queue window's leave button. It disconnects before resetting the socket marks,
// in the same order as Start, so the enter button can begin a new attempt.
void LoginUIPanel::QuitLoginQueue() {
    if (mShowAccountInfo) mShowAccountInfo->SetActive(true);
    Client::Disconnect();
    GlobalData::m_LoginType = LoginType::LoginOne;
    ResetGameConnection();
}

void LoginUIPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // A connect completing later writes into the old flag block, which nothing reads.
    mbLogin = std::make_shared<std::atomic<bool>>(false);
    mCurServer.reset();
    mServiceMap.clear();
    songInfo.reset();
    songObj = nullptr;
    mFirstAccountInput = nullptr;
    mFirstPassWordInput = nullptr;
    mAccountInput = nullptr;
    mPassWordInput = nullptr;
    mSurePassWordInput = nullptr;
    mPhoneNumInput = nullptr;
    mShowAccountInfo = nullptr;
    mServerOption = nullptr;
    mServerCount = nullptr;
    mServerList = nullptr;
    mServerIntervalButton = nullptr;
    mServerChooseButton = nullptr;
    // A newer screen may already have registered itself in Awake; only the screen still registered
    // clears the pointer.
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::LoginUIPanel)
