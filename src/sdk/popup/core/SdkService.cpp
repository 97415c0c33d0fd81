#include "sdk/popup/core/SdkService.h"

#include "platform/device/FormRequest.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/usercenter/PassportRequest.h"
#include "sdk/stats/MobileVeskoKit.h"

namespace sdk {

void SdkService::loginService(std::function<void(bool)> completion) {
    DataCenter& dc = DataCenter::getInstance();
    if (!dc.logininfo) {
        engine::Debug::LogWarning("pop-up SDK: no login record; the re-login fails");
        if (completion) completion(false);
        return;
    }
    dc.sourceUUID = MobileVeskoKit::getDeviceId();
    const PassportProfile profile = PassportProfile::FromDataCenter();
    auto request = MakePassportRequest(profile.host, "/passport/generalLogin.do",
                                       LoginFields(profile, dc.logininfo->username, dc.logininfo->password,
                                                   dc.sourceUUID, dc.gameId));
    if (!request) {
        if (completion) completion(false);
        return;
    }
    request->setTimeOutSeconds(10);
    auto done = std::make_shared<std::function<void(bool)>>(std::move(completion));
    request->setCompletionBlock([done](device::FormRequest& r) {
        const PassportReply reply = ReadPassportReply(r);
        bool ok = reply.ok() && reply.hasSession && !reply.sessionId.empty();
        if (ok) {
            DataCenter& center = DataCenter::getInstance();
            center.aid = reply.Text("aid");
            center.sessionId = reply.sessionId;
        } else {
            engine::Debug::LogWarning("pop-up SDK: the re-login was refused (status " + std::to_string(reply.status) +
                                      ", msgcode " + std::to_string(reply.msgcode) + ")");
        }
        if (*done) (*done)(ok);
    });
    request->setFailedBlock([done](device::FormRequest& r) {
        engine::Debug::LogWarning("pop-up SDK: the re-login got no reply (" + r.error() + ")");
        if (*done) (*done)(false);
    });
    request->startAsynchronous();
}

}  // namespace sdk
