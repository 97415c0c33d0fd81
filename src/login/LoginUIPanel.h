#pragma once
// LoginUIPanel: the log-in screen (panel "LoginUIPanel"). It shows the chosen game server with
// a "click to change" label that opens the server list, and the enter button, which starts the
// channel SDK's sign-in through the bridge. The SDK's answer (GetAccAndPassword) stores the
// account data and connects the game connection to the chosen server; Update watches that
// attempt for 8 s of engine time, then sends the user verification once per connection. The
// verification reply is the role receiver's (RoleMsgReceiver::OnRespUserVerify).
//
// Server list (LoginUIPanelServers.cpp): the servers of XmlFile's server map in groups of ten,
// each group sorted by ServerIp::ServerIpCompare, groups in map order; page buttons of ten
// servers; two columns of server cells; the last-chosen server (preference "LastSetverID").
//
// Threads: everything runs on the main thread except the game connection's connect handler,
// which may run on the connection's pool thread. It only sets an atomic flag in a block shared
// with the handler, so a connect that completes after the screen is gone reaches nothing.
//
// Secrets: the SDK's session and log-in string go to the protected credential store
// (device::Keychain items "sessionid" and "validate"), the account id "uin" to the preferences;
// none of them, nor a password, is logged. The launcher fields below are credentials too.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "tables/ActivityRows.h"
#include "tables/BattleRows.h"
#include "bridge/ResultText.h"

namespace widgets {
class UIInput;
class UILabel;
}  // namespace widgets

namespace game {

class LoginQueueResp;

class LoginUIPanel : public engine::Behaviour {
public:
    // The open screen; set in Start, cleared in OnDestroy. Empty when none is alive.
    static engine::Ref<LoginUIPanel> get_Instance();
    static engine::Ref<LoginUIPanel> Instance() { return get_Instance(); }

    // ---- launcher hand-over (StrUtil::ReciveCommandLine writes these) ----
    std::string mAccountValidate;  // account validation value of a launcher hand-over
    std::string mValidate;         // validation value of the hand-over

    // ---- state ----
    engine::Transform* myTransform = nullptr;
    // Set by the connect handler (socket thread) when the connection came up; the verification
    // is still to be sent. Shared with the handler so that it outlives the screen.
    std::shared_ptr<std::atomic<bool>> mbLogin = std::make_shared<std::atomic<bool>>(false);
    std::optional<ServerIp> mCurServer;  // the chosen server; none while the list is empty
    std::vector<ServerIp> mServiceMap;   // the ordered server list
    int mServerIndex = 1;                // the page shown, from 1
    bool mIsClick = false;               // a registration request is pending
    bool checkSocketConnTimeout = false; // the 8-second connection watch runs
    float socketConnTime = 0.0f;         // engine time the attempt started
    int songIndex = 0;
    engine::Vector3 songMovePos;
    float songPlayTime = 0.0f;
    std::optional<SongInfo> songInfo;
    engine::Ref<engine::GameObject> songObj;
    engine::Vector3 songObjOriPos;

    // ---- widgets ----
    engine::Ref<engine::GameObject> mShowAccountInfo;  // "ShowAccountInfo"
    engine::Ref<engine::GameObject> mServerOption;     // "ServerOption"
    engine::Ref<widgets::UILabel> mAccountLabel;
    engine::Ref<widgets::UILabel> mServerNameLabel;
    engine::Ref<widgets::UILabel> mAccChanelLabel;
    engine::Ref<widgets::UILabel> mClickToChangeLabel;
    engine::Ref<engine::GameObject> mAccountBackground;
    engine::Ref<widgets::UILabel> mAllServerLabel;
    engine::Ref<widgets::UILabel> mLastLoginLabel;
    engine::Ref<widgets::UILabel> mLastLoginInfoLabel;
    engine::Ref<widgets::UILabel> mServerInfoLabel;
    engine::Ref<engine::Transform> mServerCount;  // "ServerOption/ServerCountPanel/ServerCount"
    engine::Ref<engine::Transform> mServerList;   // "ServerOption/ServerList"
    engine::Ref<engine::GameObject> mServerIntervalButton;  // page-button template
    engine::Ref<engine::GameObject> mServerChooseButton;    // server-cell template
    engine::Ref<widgets::UILabel> mVersionLabel;
    // Direct account area.
    engine::Ref<widgets::UIInput> mFirstAccountInput;   // "InputAccAndPsw/AccountInput"
    engine::Ref<widgets::UIInput> mFirstPassWordInput;  // "InputAccAndPsw/PassWordInput"
    // Registration form ("Registration/...") and its error labels ("<input>Error").
    engine::Ref<widgets::UIInput> mAccountInput;
    engine::Ref<widgets::UIInput> mPassWordInput;
    engine::Ref<widgets::UIInput> mSurePassWordInput;
    engine::Ref<widgets::UIInput> mPhoneNumInput;
    engine::Ref<widgets::UILabel> mAccountInputError;
    engine::Ref<widgets::UILabel> mPassWordInputError;
    engine::Ref<widgets::UILabel> mSurePassWordInputError;
    engine::Ref<widgets::UILabel> mPhoneNumInputError;

    // ---- the SDK's answer and the connection ----
    // ret "2": success; "0": cancelled; anything else: failed (like missing data).
    void GetAccAndPassword(const std::optional<std::string>& ret, const std::optional<std::string>& uin,
                           const std::optional<std::string>& sessionid, const std::optional<std::string>& loginString);
    // Stores `connected` in mbLogin; nothing else (any thread).
    void OnSocketConnectHandler(bool connected);
    // Dispatch of every button and clickable label by the object's name.
    void OnClick(engine::GameObject* button);
    void EnterGame();

    // ---- queue (the log-in queue window) ----
    void StartLoginQueue(const LoginQueueResp& reply);
    void QuitLoginQueue();

    // ---- accessors ----
    const std::optional<ServerIp>& GetCurServer() const { return mCurServer; }
    static std::string GetCurAccount();
    // The remembered account password from the protected credential store; "" when none.
    static std::string GetPassWord();
    // Called by the verification reply after 51002; does nothing.
    void AccChanelLabel() {}

    // ---- server list ----
    void InitializationOfServer();
    // The chosen server's name ("ServerNameLabel") or name and state text; sets mCurServer.
    // "" when the list is empty.
    std::string GetLastServerInfo(std::string_view labelName);
    static std::string GetState(int state, int isNew, int recommended);
    void ClickToChangeLabel();
    void SerServerIntervalsInfo();
    void SetServerInfo();
    void GreateServerList(int index, const ServerIp& server);
    void ServerIntervalChoose(engine::GameObject* button);
    void OnClickServer(engine::GameObject* button);
    void TakeLastServer();
    // Local position of the server cell with that index (two columns of five rows).
    static engine::Vector3 CellPosition(int index);

    // ---- song text scroller ----
    void InitSongLabel();
    void UpdateSong(float deltaTime);

    // ---- direct account area and registration forms (LoginUIPanelForms.cpp) ----
    // Whole-value patterns. \w: a letter or combining mark of any script, a decimal digit or a
    // connector punctuation; \d: a decimal digit.
    static constexpr const char* RexExp_Account = "^\\w{6,18}$";
    static constexpr const char* RexExp_Password = "^\\w{6,18}$";
    static constexpr const char* RegExp_Phone_Number = "^[1][3-8]\\d{9}$";

    void LoginButton();
    void AKeyButton();
    void RegisAndLoginButton();
    // Submit handler of the four form inputs: checks the submitted one (UIInput::current).
    void OnSubmit();
    void OnekeyRegisterHandler(const std::optional<RegisterResult>& result);
    void CommonRegisterHandler(const std::optional<RegisterResult>& result);
    static bool CheckAccount(std::string_view text);
    static bool CheckPassword(std::string_view text);
    bool CheckSurePassword() const;
    static bool CheckMobile(std::string_view text);
    // Whole-value match of UTF-8 text against a pattern of anchors, \w, \d, character classes
    // with ranges and {n} / {m,n} counts; a pattern outside that is refused (false, logged).
    static bool RegExp(std::string_view text, std::string_view pattern);
    void CheckInputHandle(bool ok, widgets::UIInput* input, std::string_view key);
    static widgets::UILabel* GetErrorLable(widgets::UIInput* input, bool ok);
    static void ForceUpdateInput(widgets::UIInput* input);
    void ClearCommonRegister();

    // Whether a game connection may be attempted to that address: a host name or an IP literal
    // and a port from 1 to 65535.
    static bool IsConnectableAddress(std::string_view host, int port);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Initialization();
    void InitializationForms();
    // Stores a registered account: the name as the preference "Account", the password only in
    // the protected credential store.
    static void StoreAccount(const std::string& account, const std::string& password);
    void ResetGameConnection();
    void ShowTip(std::string_view key) const;
    void CheckConnection();
    void SendVerification();
};

}  // namespace game
