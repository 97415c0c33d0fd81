#pragma once
// The pop-up SDK's state and settings holders.
//
// DataCenter: the profile of the publisher's services (production or sandbox, loaded from the
// SDK settings: resources/Config/PopupSdk.json, the data folder's "PopupSdk.json",
// "--sdk-setting"), the session the passport service issued, the host view controller and the
// payment centre's values. It loads the profile the settings' sandbox switch ("popupSandbox",
// "1" for the sandbox) names when it is first used; setIsDebug loads the other. The login record
// (`logininfo`) lives in memory only: none before a login.
//
// KVCPToolConstants: the current request family of the account operation and top-up screens
// and the values the question screens share.
//
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace device {
class UIViewController;
class UIView;
}

namespace sdk {

struct PayWayModel;
class PayOrderModel;
class OrderModel;

// The stored login record.
struct UserLoginInfo {
    std::string username;
    std::string password;  // as typed; never logged
    std::string isfast;    // "1" quick (guest) account, "0" passport account
};

// The logged-in user record of the account screens.
struct KVCPUserInfo {
    std::string token, UUID, aid, appid, passport, passwd, m_flag;
    void setToken(std::string t) { token = std::move(t); }
    void setM_flag(std::string f) { m_flag = std::move(f); }
};

class DataCenter {
public:
    static DataCenter& getInstance();
    // A fresh state, its profile loaded from the settings now (tests, a new run).
    static void Recreate();

    // ---- profile ----
    void setIsDebug(bool debug);
    std::string access_id, access_pwd, access_type, return_type, access_seed;
    bool isDebug = false;
    std::string vesko_rozidiv_web_url;  // passport and question services
    std::string vesko_onecard_sandbox;  // payment API
    std::string vesko_platform;         // web host of the pay-platform document
    // The account-security SMS service's host (one for both profiles).
    std::string accountSecurityHost;

    // ---- session ----
    std::string sessionId, sourceUUID, aid, gameId, gameArea, gameServerId;
    std::optional<UserLoginInfo> logininfo;
    std::string mobile, email;

    // ---- hosting ----
    // Held without ownership: a host kept by a shared owner is noticed gone.
    void setViewcontroller(device::UIViewController* host);
    device::UIViewController* viewcontroller() const;
    device::UIView* hostView() const;
    // The floating button (the user centre shows it again when it closes); none until made.
    std::shared_ptr<device::UIView> foatview;

    // ---- payment centre ----
    std::string productName, orderid, money, backurl, fonturl, ext, payurl;
    std::shared_ptr<PayWayModel> payway;   // the chosen pay way
    std::shared_ptr<PayOrderModel> order;  // the last order reply

    // The public address of the device; "0.0.0.0" until the look-up at the settings'
    // "popupAddressLookup" (started by this call) answered with an address.
    std::string getMyip();
    std::string myip;

private:
    DataCenter();
    device::UIViewController* host_ = nullptr;
    std::weak_ptr<device::UIViewController> hostRef_;
    bool hostShared_ = false;
    bool lookingUp_ = false;
    unsigned generation_ = 0;
};

class KVCPToolConstants {
public:
    static KVCPToolConstants& getInstance();
    static void Recreate();

    std::optional<KVCPUserInfo> userInfo;
    std::string webUrl, payAccessId, payAccessType, access_pwd, access_seed;
    std::string payGameId;
    bool veskoDebug = false;
    std::string veskoImprest;
    std::string payAccount, payFrom, areaID, plateName;
    int currPlateId = 0;
    int severId = 0;
    std::optional<std::string> contact, email;
    std::string type, sort;
    std::optional<std::string> isMobileAuthed, isEmailAuthed;

    // ---- top-up family (card screens, order client) ----
    // The last order reply of each kind (none at start, none after a reply that is no JSON).
    std::shared_ptr<OrderModel> orderModel;
    std::shared_ptr<PayOrderModel> payOrderModel;
    void setPayOrderModel(std::shared_ptr<PayOrderModel> model) { payOrderModel = std::move(model); }
    // The bytes of the last captcha image the check fetched.
    std::vector<uint8_t> codeImage;
    void setCodeImage(std::vector<uint8_t> bytes) { codeImage = std::move(bytes); }
    // Loads the top-up family: access "302" and "6" ("31" and "5" in debug), the seed and
    // password of the matching profile, `veskoDebug` and `veskoImprest` (the settings'
    // "popupTopUpHost" or "popupTopUpSandboxHost"). An opener calls it before a card screen.
    void loadTopUpFamily(bool debug);
};

// "http://" + host + path, or host + path when the host carries its own scheme; "" for an
// empty host (the caller fails the request at once).
std::string PopupUrl(const std::string& host, const std::string& path);

}  // namespace sdk
