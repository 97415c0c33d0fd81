#pragma once
// ToolConstants: the statistics kit's one state object. However it is reached (getInstance,
// alloc, copy) it is the same object, made on first use and kept for the run. Creation: debug
// off; HTTP_ADDRESS from the bundle's property list "config" key "serverIP" (none without
// it); the production collection address (the setting "collectionProductionAddress"); game id
// -1; empty language table, dictionaries and texts as listed.
//
// The kit's logging switch: a line is logged only when the application can open
// "canPrintLog9999://" (CanLog), and no key, password, token or record field is ever logged.
// Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/stats/CMVeskoUtil.h"

namespace device {
class UIView;
class UILabel;
class UIActivityIndicatorView;
class UIAlertView;
class UIAlertViewDelegate;
class FormRequestDelegate;
}  // namespace device

namespace sdk {

// A form request's fields in the order set (a field set again moves to the end).
struct FormFields {
    std::vector<std::pair<std::string, std::string>> fields;
    void Set(std::string name, std::string value);
};

class ToolConstants {
public:
    static ToolConstants& getInstance();
    // Any other way of making one gives the same object.
    static ToolConstants& alloc() { return getInstance(); }
    ToolConstants& copy() { return *this; }
    ToolConstants(const ToolConstants&) = delete;
    ToolConstants& operator=(const ToolConstants&) = delete;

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
    std::optional<std::string> serverIp, account, roleName, gameKey, regAccount, pwd, channelID;
    std::string caijiIp;
    std::optional<std::string> clientIP;
    bool isBackGroud = false;
    int64_t startTime = 0;
    std::optional<std::string> deviceToken, goldServerIP;
    std::shared_ptr<UserInfo> userInfo;
    int32_t SENDSTATE = 0, RECEIVESTATE = 0;
    std::optional<std::string> TARGETNUMBER;
    bool ISSENDMSG = false;
    std::optional<std::string> veskoNetIp;
    std::shared_ptr<device::UIView> baseView;
    bool collectDebug = false;
    std::string appversion;
    std::map<std::string, std::string> languageDic;
    std::optional<std::string> projectName;
    std::string exceptionAddress;
    std::optional<std::string> uploadFileAddress;
    std::string nativeBreakUrl, lifeCycleID, sceneID;
    std::string updateFlag = "1";
    std::string phoneAddress;
    std::map<std::string, std::string> sendFlagDic, postInfoDic;
    std::optional<std::string> pid, mobileNo;

    // The registration service's fixed form fields ("accessPasswd" from the setting
    // "registrationAccessPassword").
    static void initRequest(FormFields& form);

    // The logging switch, and a log line written only while it is on.
    static bool CanLog();
    static void Log(const std::string& line);

    // ---- the answers to the kit's asynchronous requests and alerts ----
    // The delegate the version check and the uploads share: upload replies ("filename",
    // "serialNumber") are the crash report's (CrashReport.cpp); every other reply of an
    // untagged request is a version reply (VersionCheck.cpp).
    static std::shared_ptr<device::FormRequestDelegate> requestDelegate();
    // The alert delegate: the phone prompt (tag 9876) and the update alerts.
    static device::UIAlertViewDelegate* alertDelegate();
    // The version check's side (VersionCheck.cpp). A reply that is no JSON object, and a
    // failed request, also post "showAlertMessageForUpdate": start-up waits for an answer.
    void versionRequestFinished(const std::string& replyText);
    void versionRequestFailed();
    void updateAlertClicked(device::UIAlertView& alert, int buttonIndex);
    // Opens appPath (http, https or the store's scheme only) and suspends the application, as
    // a queued call on the main thread.
    void startUpdate();

    // Makes the object anew by the creation steps (tests, a new run).
    static void Recreate();

private:
    ToolConstants();
    void Create();
};

}  // namespace sdk
