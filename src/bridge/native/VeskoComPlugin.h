#pragma once
// The statistics and account plug-in: the native side of the entries IOS_SDKU3DInterface
// declares. Its forwarding entries call the linked kits (VeskoKit.h) with their arguments in
// order; the kits' notifications come back as engine messages to the object U3DSetCallBack
// named, each under its handler's name with the notification's dictionary as key-value payload
// (see kObserved), except:
//   "kKvUpdateNetworkSend"  "UpdateNetworkSend" with "fileID" = "id" and "fileName" = the
//                           upload information's "fille" (posted flattened as "info.fille");
//                           nothing without an "id"
//   "BindMobileSuccess"     "OnBindMobileSuccess" with the empty text
// Every SDK's version check posts "showAlertMessageForUpdate" when no newer application exists;
// all of them arrive as "noUpdate".
// Main thread (a crash report may be posted from the thread that caught it; sending is
// thread-safe).
#include <string>
#include <utility>
#include <vector>

namespace device {
struct Notification;
struct ComposedPicture;
}

namespace game::native {

class VeskoComPlugin {
public:
    static VeskoComPlugin& getInstance();

    // Stores the target name and observes the kits' notifications (once, however often it is
    // called: the facade names its object at every start-up).
    void initWithGameObjectName(const char* gameObjectName);
    const std::string& gameObjectName() const { return gameObjectName_; }
    void addPlatformObservers();
    void removePlatformObservers();

    void GetCurrentVersion();
    void getPhoneInfo(const std::vector<std::pair<std::string, std::string>>& info);
    void GetChannelName();
    // The share picture: the bundle image with the text laid over its foot.
    static device::ComposedPicture screenShotView(const std::string& imageName, const std::string& content);

    // No name, no observations (tests, a new run).
    void Reset();

private:
    void sendU3dMessage(const std::string& method, const std::vector<std::pair<std::string, std::string>>& pairs);
    void Forward(const std::string& method, const device::Notification& n);
    void UpdateNetworkSend(const device::Notification& n);
    std::string gameObjectName_;
};

// The notifications the plug-in observes and the message each becomes, in handler order.
struct ObservedNotification {
    const char* notification;
    const char* message;
};
extern const ObservedNotification kObserved[16];

}  // namespace game::native
