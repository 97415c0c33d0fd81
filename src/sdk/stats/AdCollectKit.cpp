#include "sdk/stats/AdCollectKit.h"

#include <cstdio>
#include <initializer_list>
#include <memory>

#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceHardware.h"
#include "platform/device/FormRequest.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/stats/ToolConstants.h"

namespace sdk {

namespace {

std::string Join(std::initializer_list<std::string> fields) {
    std::string out;
    bool first = true;
    for (const std::string& f : fields) {
        if (!first) out += '|';
        out += f;
        first = false;
    }
    return out;
}

class BeaconDelegate : public device::FormRequestDelegate {
public:
    void requestFinished(device::FormRequest& request) override {
        ToolConstants::Log("adkit jsonstr:-> (" + std::to_string(request.responseData().size()) + " bytes)");
    }
    void requestFailed(device::FormRequest& request) override {
        ToolConstants::Log("adkit Error " + request.error());
    }
};

void Send(const char* path, std::string data) {
    auto request = device::FormRequest::Make(SdkSettings::Get("adTrackingHost") + path);
    request->setPostValue("data", std::move(data));
    static auto delegate = std::make_shared<BeaconDelegate>();
    request->setDelegate(delegate);
    request->startAsynchronous();
}

}  // namespace

std::string AdCollectKit::ScreenResolution() {
    char text[64];
    const auto [width, height] = device::DeviceHardware::screenPixels();
    std::snprintf(text, sizeof text, "%.f*%.f", static_cast<double>(width), static_cast<double>(height));
    return text;
}

std::string AdCollectKit::SessionData(const std::string& channel, const std::string& account,
                                      const std::string& gameId) {
    return Join({channel, "", CMVeskoUtil::deviceID(), device::DeviceFacts::shortVersion(),
                 CMVeskoUtil::deviceString(), device::DeviceFacts::systemVersion(), ScreenResolution(),
                 account, gameId});
}

std::string AdCollectKit::EventData(const std::string& eventId, const std::string& channel,
                                    const std::string& account, const std::string& gameId) {
    return Join({eventId, channel, "", CMVeskoUtil::deviceID(), device::DeviceFacts::shortVersion(), account,
                 gameId, CMVeskoUtil::deviceString(), device::DeviceFacts::systemVersion(),
                 ScreenResolution(), "1"});
}

void AdCollectKit::gameStart(const std::string& channel, const std::string& account,
                             const std::string& gameId) {
    ToolConstants::Log("AD KIT ---- GAME START");
    Send(kStartPath, SessionData(channel, account, gameId));
}

void AdCollectKit::gameEnd(const std::string& channel, const std::string& account,
                           const std::string& gameId) {
    ToolConstants::Log("AD KIT ---- GAME END");
    Send(kEndPath, SessionData(channel, account, gameId));
}

void AdCollectKit::customEvent(const std::string& eventId, const std::string& channel,
                               const std::string& account, const std::string& gameId) {
    ToolConstants::Log("AD KIT ---- GAME CUSTOM");
    Send(kEventPath, EventData(eventId, channel, account, gameId));
}

}  // namespace sdk
