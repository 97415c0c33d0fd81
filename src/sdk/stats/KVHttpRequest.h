#pragma once
// KVHttpRequest: the delegate of one registration request, posting exactly one notification of
// its name when the request ends. An answer posts the reply read as UTF-8 JSON: an object as
// the notification's dictionary (texts unchanged, numbers and flags as their JSON text, a
// nested object flattened as "outer.inner", an array as its compact JSON text), a top-level
// array as the notification's text object, and no object at all for a reply that is no JSON.
// A request that failed for any reason (no host, refused, reset, time-out) posts the time-out
// reply {"msgcode": "10001", "message": "网络连接超时"}. The reply body is never logged (one-key
// replies hold generated passwords): only its length. KVHttpRequestOut, the overseas edition's
// wrapper, behaves the same. Main thread.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device/FormRequest.h"

namespace device {
struct Notification;
}

namespace sdk {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

// The time-out reply's dictionary.
TextPairs TimeOutReply();

// The notification a reply text becomes (name set, object or dictionary filled as above).
device::Notification ReplyNotification(const std::string& name, std::string_view replyText);

// Posts the time-out reply under `name` on the next turn of the main loop (a request that
// could not be sent still answers after its caller returned).
void PostTimeOutLater(const std::string& name);

class KVHttpRequest : public device::FormRequestDelegate {
public:
    static std::shared_ptr<KVHttpRequest> initWithNotiName(std::string name);
    explicit KVHttpRequest(std::string name) : notifi_(std::move(name)) {}
    const std::string& notifi() const { return notifi_; }
    void setNotifi(std::string name) { notifi_ = std::move(name); }

    void requestFinished(device::FormRequest& request) override;
    void requestFailed(device::FormRequest& request) override;

private:
    std::string notifi_;
};

class KVHttpRequestOut : public KVHttpRequest {
public:
    static std::shared_ptr<KVHttpRequestOut> initWithNotiName(std::string name);
    explicit KVHttpRequestOut(std::string name) : KVHttpRequest(std::move(name)) {}
};

}  // namespace sdk
