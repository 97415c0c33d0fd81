/*
 * Turns device notifications into engine messages for one target object. Set-up stores the
 * target's name and subscribes to every entry of a fixed table; each notification then passes
 * through a lambda to Forward, to UpdateNetworkSend or straight to sendU3dMessage, which packs
 * key-value pairs into the payload. The version and the bundle identifier go out as plain text on
 * request. screenShotView stands apart: it only describes a captioned picture and sends nothing.
 */
#include "bridge/native/VeskoComPlugin.h"

#include "bridge/native/NativeSide.h"
#include "bridge/native/VeskoKit.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceViews.h"
#include "platform/device/WXApi.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"

namespace game::native {

// The right-hand text is the engine method to call and also what addPlatformObservers compares to
// choose a handler. Renaming "UpdateNetworkSend" or "OnBindMobileSuccess" here alone would send
// that notification through Forward instead.
const ObservedNotification kObserved[16] = {
    {kKvCommonRegister, "commonRegisterFinished"},
    {kKvMobileRegister, "mobileregisterFinished"},
    {kKvSendSMS, "sendSMSFinished"},
    {kKvCheckAccount, "checkAccountFinished"},
    {kKvOneKeyRegister, "autoRegisterFinished"},
    {kKvRegisterSuccess, "registerSuccessed"},
    {kKvUserCancelUpdate, "userCancelUpdateFinished"},
    {kDidRegisterForRemoteNotifications, "registerPushServerFinished"},
    {kKvException, "exception"},
    {kKvExceptionSendEnd, "exceptionSendEnd"},
    {kKvMemeryWarning, "memeryWarning"},
    {kKvFoundNewVersion, "haveUpdate"},
    {kShowAlertMessageForUpdate, "noUpdate"},
    {kBindMobileSuccess, "OnBindMobileSuccess"},
    {kKvUpdateNetworkSend, "UpdateNetworkSend"},
    {kKvUpdateNetworkSendEnd, "UpdateNetworkSendEnd"},
};

namespace {
// The first of several equal keys wins. A missing key and an empty value both give "", so use Has
// where the difference matters.
std::string ValueOf(const device::Notification& n, const std::string& key) {
    for (const auto& [k, v] : n.userInfo)
        if (k == key) return v;
    return "";
}
bool Has(const device::Notification& n, const std::string& key) {
    for (const auto& [k, v] : n.userInfo)
        if (k == key) return true;
    return false;
}
}  // namespace

VeskoComPlugin& VeskoComPlugin::getInstance() {
    static VeskoComPlugin plugin;
    return plugin;
}

// A null name becomes the empty one, with which sendU3dMessage drops its messages. A further call
// replaces the target.
void VeskoComPlugin::initWithGameObjectName(const char* gameObjectName) {
    gameObjectName_ = gameObjectName ? gameObjectName : "";
    addPlatformObservers();
}

void VeskoComPlugin::addPlatformObservers() {
    // Removed first: a second set-up call must not make every notification arrive twice.
    removePlatformObservers();
    auto& center = device::NotificationCenter::defaultCenter();
    for (const auto& [notification, message] : kObserved) {
        // A string of its own makes == compare the text and gives each lambda a copy that outlives
        // the loop.
        const std::string method = message;
        if (method == "UpdateNetworkSend")
            center.addObserver(this, notification, [this](const device::Notification& n) { UpdateNetworkSend(n); });
        else if (method == "OnBindMobileSuccess")
            center.addObserver(this, notification,
                               [this](const device::Notification&) { sendU3dMessage("OnBindMobileSuccess", {}); });
        else
            center.addObserver(this, notification,
                               [this, method](const device::Notification& n) { Forward(method, n); });
    }
}

void VeskoComPlugin::removePlatformObservers() {
    // Works because every addObserver call above passes this same pointer as the observer.
    device::NotificationCenter::defaultCenter().removeObserver(this);
}

void VeskoComPlugin::sendU3dMessage(const std::string& method,
                                    const std::vector<std::pair<std::string, std::string>>& pairs) {
    // Messages without a target are dropped, not queued for a later set-up.
    if (gameObjectName_.empty()) {
        engine::Debug::LogWarning("statistics plug-in: " + method + " has no target yet; not sent");
        return;
    }
    engine::SendMessage(gameObjectName_, method, BuildKeyValuePayload(pairs));
}

void VeskoComPlugin::Forward(const std::string& method, const device::Notification& n) {
    if (method == "autoRegisterFinished") engine::Debug::Log("一键注册回调");
    if (method == "UpdateNetworkSendEnd") engine::Debug::Log("一UpdateNetworkSendEndUpdateNetworkSendEndUpdateNetworkSendEnd");
    // A service's answer is logged by its code only: replies may hold passwords.
    if (Has(n, "msgcode")) engine::Debug::Log("statistics plug-in: " + method + " (msgcode " + ValueOf(n, "msgcode") + ")");
    // The game side gets every pair unchanged, including those kept out of the log.
    sendU3dMessage(method, n.userInfo);
}

void VeskoComPlugin::UpdateNetworkSend(const device::Notification& n) {
    engine::Debug::Log("一UpdateNetworkSendUpdateNetworkSendUpdateNetworkSend");
    // Tests for presence only: an "id" with an empty value is still sent.
    if (!Has(n, "id")) return;
    // The pairs are renamed for the game side: "id" goes out as "fileID" and "info.fille" as
    // "fileName". The lookup is by exact text, so the spelling must equal the poster's; without a
    // match fileName is empty.
    sendU3dMessage("UpdateNetworkSend", {{"fileID", ValueOf(n, "id")}, {"fileName", ValueOf(n, "info.fille")}});
}

void VeskoComPlugin::GetCurrentVersion() {
    const std::string version = device::DeviceFacts::shortVersion();
    engine::Debug::Log("currentVersion:" + version);
    // Sent as bare text rather than a key-value payload, and past the target check in
    // sendU3dMessage, so initWithGameObjectName has to come first.
    engine::SendMessage(gameObjectName_, "currentVersionFinished", version);
}

void VeskoComPlugin::getPhoneInfo(const std::vector<std::pair<std::string, std::string>>& info) {
    sendU3dMessage("SetPhoneInfo", info);
}

void VeskoComPlugin::GetChannelName() {
    const std::string id = device::DeviceFacts::bundleIdentifier();
    engine::Debug::Log("bundleIdentifier:" + id);
    engine::SendMessage(gameObjectName_, "SetChannelName", id);
}

device::ComposedPicture VeskoComPlugin::screenShotView(const std::string& imageName, const std::string& content) {
    device::ComposedPicture picture;
    picture.imageName = imageName;
    if (auto size = device::DeviceFacts::bundleImageSize(imageName)) {
        picture.width = size->width;
        picture.height = size->height;
    } else {
        // The description is still returned, with width and height as ComposedPicture initialises
        // them.
        engine::Debug::LogWarning("share picture: the bundle has no image \"" + imageName + "\"");
    }
    picture.labelX = 0;
    // Needs the height set above. The label is 20 high and ends 30 short of the full height: a
    // picture 200 high puts it at 150 to 170.
    picture.labelY = picture.height - 20 - 30;
    picture.labelWidth = picture.width;
    picture.labelHeight = 20;
    picture.text = content;
    picture.fontName = "Helvetica";
    picture.fontSize = 26;
    picture.textCentered = true;
    picture.textColor = "white";
    picture.opaque = false;
    picture.scale = device::DeviceFacts::screenScale();
    return picture;
}

void VeskoComPlugin::Reset() {
    // With the observers gone, later notifications do not each log a missing target.
    removePlatformObservers();
    gameObjectName_.clear();
}

}  // namespace game::native
