#pragma once
// MKVCPToolConstants: the store SDK's one state object. However it is reached it is the same
// object, made on first use and kept for the run. Creation, in order: debug off; HTTP_ADDRESS
// from the bundle's property list "config" key "serverIP" (none without it); the default
// collection address (the setting "collectionProductionAddress"); game id -1; the floating
// button shown after a login. Screens, requests and the facade read and write its fields
// directly; the fields carry no logic. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace device {
class UIView;
class UILabel;
class UIActivityIndicatorView;
class UIViewController;
}  // namespace device

namespace sdk {

class MKVCPUserInfo;
class MFloatMenoView;
class FloatView;
class MOrderModel;

class MKVCPToolConstants {
public:
    static MKVCPToolConstants& getInstance();
    // Any other way of making one gives the same object.
    static MKVCPToolConstants& alloc() { return getInstance(); }
    MKVCPToolConstants& copy() { return *this; }
    MKVCPToolConstants(const MKVCPToolConstants&) = delete;
    MKVCPToolConstants& operator=(const MKVCPToolConstants&) = delete;

    std::optional<std::string> HTTP_ADDRESS;
    std::optional<std::string> appKey;
    bool isforce = false;
    std::optional<std::string> appPath;
    std::shared_ptr<device::UIView> loadingView;
    std::shared_ptr<device::UIActivityIndicatorView> indicatorView;
    std::shared_ptr<device::UILabel> tipLabel;
    bool isDebug = false;
    int32_t gameId = -1;
    int32_t severId = 0;
    std::optional<std::string> serverIp, account, roleName, gameKey;
    std::optional<std::string> regAccount, pwd, channelID;
    std::string caijiIp;
    std::optional<std::string> clientIP;
    bool isBackGroud = false;
    int64_t startTime = 0;
    std::optional<std::string> deviceToken;
    std::optional<std::string> goldServerIP;
    std::shared_ptr<MKVCPUserInfo> userInfo;
    int32_t SENDSTATE = 0, RECEIVESTATE = 0;
    std::optional<std::string> TARGETNUMBER;
    bool ISSENDMSG = false;
    std::optional<std::string> veskoNetIp;
    std::shared_ptr<device::UIView> baseView;
    bool isFloatmenu = true;
    std::optional<std::string> appId;
    int32_t currPlateId = 0;
    std::shared_ptr<MFloatMenoView> mfloatview;
    // The code-built floating button, when a host made one (FloatView.h).
    std::shared_ptr<FloatView> floatview;
    // The game's controller every SDK screen is shown over (the game owns it).
    device::UIViewController* gameWindow = nullptr;
    std::optional<std::string> payAccount, payAccessId, payAccessType, payGameId;
    std::optional<std::string> plateName, SMSContent, payFrom, areaID, areaName;
    std::vector<uint8_t> codeImage;
    // The last top-up order reply (none when it was no JSON object).
    std::shared_ptr<MOrderModel> orderModel;

    // Writes the pay values only when all four texts are non-empty.
    void showPayCenter(const std::string& account, const std::string& gameId, const std::string& accessId,
                       const std::string& accessType);

    // Makes the object anew by the creation steps (tests, a new run).
    static void Recreate();

private:
    MKVCPToolConstants();
    void Create();
};

// The service addresses and access values (SDK settings, resources/Config/StoreSdk.json).
struct StoreSettings {
    static std::string storeService();     // "storeServiceAddress"
    static std::string passportService();  // "passportServiceAddress"
    static std::string accessPassword();   // "storeAccessPassword", 14 characters
    static std::string accessSeed();       // "storeAccessSeed", 13 characters
    // The top-up service: "topUpServiceAddressGame36" when payGameId is "36", else
    // "topUpServiceAddress"; the prepaid-card service "prepaidCardServiceAddress".
    static std::string topUpService();
    static std::string prepaidCardService();
};

}  // namespace sdk
