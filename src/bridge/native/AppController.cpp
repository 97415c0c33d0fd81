/*
 * Handles the application's launch and the URLs it is opened with. At launch it clears the badge,
 * sets the kit's language and then runs the engine's launch steps. An opened URL goes to the chat
 * SDK together with this delegate, and the SDK's answer comes back through onResp, which passes
 * its code to the game as a message.
 */
#include "bridge/native/AppController.h"

#include <sys/xattr.h>

#include <cstdio>

#include "bridge/native/NativeInterface.h"
#include "bridge/native/VeskoKit.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/DeviceViews.h"
#include "platform/engine/Debug.h"

namespace game::native {

UnityAppController& UnityAppController::Instance() {
    static UnityAppController controller;
    return controller;
}

bool UnityAppController::didFinishLaunchingWithOptions(const LaunchOptions&) {
    std::printf("-> applicationDidFinishLaunching()\n");
    // Cleared first, whatever notification the launch came from.
    device::UIApplication::setApplicationIconBadgeNumber(0);
    // Done before FinishLaunching, so the launch steps find the language already set; without a
    // linked kit it is skipped.
    if (MobileVeskoKit* kit = MobileVeskoKit::Linked()) kit->setCurrLanguage("cn");
    device::AppLifecycle::FinishLaunching();  // the launch steps are done
    return true;
}

bool UnityAppController::openURL(const std::string& url, const std::string& sourceApplication,
                                 const std::string& annotation) {
    // Observers hear of the URL before the chat SDK gets it, whatever the SDK then answers.
    device::NotificationCenter::defaultCenter().post(
        "kUnityOnOpenURL",
        std::vector<std::pair<std::string, std::string>>{
            {"url", url}, {"sourceApplication", sourceApplication}, {"annotation", annotation}});
    return device::WXApi::handleOpenURL(url, this);
}

bool UnityAppController::handleOpenURL(const std::string& url) {
    return device::WXApi::handleOpenURL(url, this);
}

void UnityAppController::onResp(const device::BaseResp& response) {
    // Other kinds of answer stop here; a share answer with errCode -2 reaches the game as the text
    // "-2".
    if (response.kind != device::BaseResp::Kind::SendMessageToWX) return;
    const std::string code = std::to_string(response.errCode);
    UnitySendMessage("MessageName", "OnShareCallback", code.c_str());
}

bool ExcludeDocumentsFromBackup(const std::string& documentsFolder) {
    const char value = 1;
    // Linux keeps unprivileged attributes in the "user." namespace.
    if (setxattr(documentsFolder.c_str(), "user.com.apple.MobileBackup", &value, 1, 0) == 0) return true;
    std::printf("\n add com.apple.MobileBackup attribute to Document Directory failed.\n");
    return false;
}

}  // namespace game::native
