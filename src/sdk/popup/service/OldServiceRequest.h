#pragma once
// The older customer-service screens' requests (the my-questions pages, the question-type
// picker, the older thread): envelope A without session fields, always signed with the
// production passport values whatever the debug switch says (host, access id "302", password,
// access type "6", "json", seed: the "popupProduction." settings). Each request carries its kind
// in its handlers, so a reply is read as the request it answers. Main thread.
#include <functional>
#include <memory>
#include <string>

#include "sdk/popup/usercenter/PassportRequest.h"

namespace device {
class FormRequest;
}

namespace sdk {

class OldServiceRequest {
public:
    static constexpr const char* kQuestionTypes = "/problem/queryIssureType.do";
    static constexpr const char* kDeleteForm = "/problem/deleteWorkForm.do";
    static constexpr const char* kNetworkError = "网络连接错误";

    static PassportProfile Production();
    // Envelope A of the production values around the endpoint's own fields.
    static PassportFields Signed(const PassportFields& own);
    using Handler = std::function<void(device::FormRequest&)>;
    // Posts the fields to the path on the production host; when the request cannot start (no
    // host) the failure handler runs at once.
    static void Send(const std::string& path, const PassportFields& fields, Handler finished, Handler failed);
    // The logged-in user record's values ("" without a record).
    static std::string Appid();
    static std::string Aid();
    static std::string Passport();
};

}  // namespace sdk
