#pragma once
// The application delegate's additions around the engine's launch: the icon badge cleared and
// the statistics kit's language set at every launch (before the engine's own launch steps), then
// the system's launch notification (device::AppLifecycle), the
// chat application's return URLs handed to its SDK with this delegate, and its share answers
// sent to the game as "OnShareCallback" on "MessageName" with the code in decimal ("0" success).
// Made safe: only URLs of the chat application's registered scheme are handed to its SDK; any
// other URL is answered no. Main thread.
#include <string>

#include "platform/device/WXApi.h"

namespace game::native {

class UnityAppController : public device::WXApiDelegate {
public:
    static UnityAppController& Instance();

    struct LaunchOptions {
        bool localNotification = false;   // launched from a local notification
        bool remoteNotification = false;  // launched from a push notification
    };
    bool didFinishLaunchingWithOptions(const LaunchOptions& options);
    bool openURL(const std::string& url, const std::string& sourceApplication, const std::string& annotation);
    bool handleOpenURL(const std::string& url);
    void onResp(const device::BaseResp& response) override;
};

// The process start's additions: keeps the documents folder out of device backups (a one-byte
// extended attribute 1 named "com.apple.MobileBackup", in the user namespace where the file
// system needs one). False, with the line printed, when the attribute cannot be set; the start
// goes on.
bool ExcludeDocumentsFromBackup(const std::string& documentsFolder);

}  // namespace game::native
