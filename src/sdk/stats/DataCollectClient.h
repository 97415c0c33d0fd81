#pragma once
// DataCollectClient: one statistics event as one form post to the kit state's collection
// address (caijiIp): the common identity fields in order, a verification key "v_key", the
// event's own fields, a 15-second time-out. Made by make(), the client holds itself through its
// request until the reply or the failure, then is freed; it never sends twice and nobody is
// told of a failure (logged "connect_server_faile"). The reply is not read and never logged.
// Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/device/FormRequest.h"

namespace sdk {

struct FormFields;

class DataCollectClient : public device::FormRequestDelegate {
public:
    static std::shared_ptr<DataCollectClient> make();

    int32_t actId = 0;

    void sendLoginRequest(int32_t time);
    void sendCreateRoleRequest(int32_t time);
    void sendOffLineRequest(int32_t time);
    void sendBackGroundRequest(int64_t seconds);
    void sendActivationRequest();
    void sendLoadResourceRequest(bool success);
    void sendLuncherRequest();
    void sendWakeUp();
    void sendLogoutRequest(int64_t time);
    void sendEventRequest(int32_t eventActId, const std::string& content);
    void dataCollection(int32_t, int32_t, int32_t, const std::string&) {}
    void sendConfigRequest() {}

    // The common fields, "v_key" computed from the current actId.
    void commRequest(FormFields& form) const;
    std::string verstr() const;

    void requestFinished(device::FormRequest& request) override;
    void requestFailed(device::FormRequest& request) override;

private:
    void Send(int32_t act, FormFields form);
    std::weak_ptr<DataCollectClient> self_;
};

}  // namespace sdk
