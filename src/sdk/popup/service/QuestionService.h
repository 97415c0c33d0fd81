#pragma once
// The customer-service question service's four signed form posts on the passport host, and
// the reading of their replies. Each request is envelope A without the session fields, signed
// in upper-case digits; the JSON texts inside a field ("extparams", "workformJson", "json") are
// written pretty-printed and signed exactly as posted. Period bounds are China Standard Time;
// the client's own stamps ("createDate", "operateDate") are the device's local time.
// No message text, contact number or e-mail address reaches a log line. Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/popup/service/WorkFormModel.h"
#include "sdk/popup/usercenter/PassportRequest.h"

namespace device {
class FormRequest;
}

namespace sdk {

// One record of a work form's log.
struct WorkFormRecord {
    std::string type, content, operateDate;
    // "8", "f" and "F" are the player's; anything else is staff's.
    bool fromPlayer() const { return IsPlayerType(type); }
    static bool IsPlayerType(const std::string& type) { return type == "8" || type == "f" || type == "F"; }
};

class QuestionService {
public:
    static constexpr const char* kListForms = "/problem/queryWorkForm.do";
    static constexpr const char* kListRecords = "/problem/queryRecordLog.do";
    static constexpr const char* kOpenForm = "/problem/saveWorkForm.do";
    static constexpr const char* kFollowUp = "/problem/continueAsk.do";
    static constexpr const char* kAllStates = "a,1,2,3,4,5,6,7,8,9";
    static constexpr const char* kUnsolvedStates = "a,1,2,3,4,5,8,9";
    static constexpr const char* kSolvedStates = "6,7";

    // The posted fields, "sVerifyStr" last; `now` is seconds since the epoch.
    static PassportFields ListFormsFields(const std::string& stateFilter, long long now);
    static PassportFields ListRecordsFields(const std::string& workformId);
    static PassportFields ListRecordsFields(const std::string& workformId, const PassportProfile& profile);
    static PassportFields OpenFormFields(const std::string& message, long long now);
    static PassportFields FollowUpFields(const std::string& workformId, const std::string& message, long long now);
    // The same, signed with the given profile (the older screens' production values).
    static PassportFields FollowUpFields(const std::string& workformId, const std::string& message, long long now,
                                         const PassportProfile& profile);

    // The message's first 15 UTF-16 units (the whole message below 16); a surrogate pair the
    // cut would split is left out whole.
    static std::string FormTitle(const std::string& message);
    static size_t Utf16Length(const std::string& text);
    // Pretty-printed as the service's JSON fields are posted; bad UTF-8 becomes U+FFFD.
    static std::string PrettyJson(const nlohmann::ordered_json& object);
    // "yyyy-MM-dd HH:mm:ss" of the device's local time.
    static std::string DeviceTime(long long epochSeconds);
    static long long Now();
    // A field of a reply object as text: a text, an integer's digits, another number as JSON;
    // "" when absent or of another kind.
    static std::string FieldText(const nlohmann::json& object, const char* key);
    // "yyyy-MM-dd HH:mm:ss" as a calendar count of seconds (only the order is meant); none when
    // the text is not of that form or a part is out of range.
    static std::optional<long long> ReadTime(const std::string& text);

    // Sends the fields to the path on DataCenter's passport host; false (logged) when no host
    // is set. The handlers run on the main thread.
    using Handler = std::function<void(device::FormRequest&)>;
    static std::shared_ptr<device::FormRequest> Send(const std::string& path, const PassportFields& fields,
                                                     Handler finished, Handler failed, int tag = 0);

    // ---- replies ----
    // The forms of "data" in reply order; a "data" that is not a list, or elements that are
    // not objects, count as none (logged).
    static std::vector<WorkFormModel> ReadForms(const PassportReply& reply);
    // The records of "data" sorted by "operateDate" ascending, equal times in reply order;
    // unreadable times sort before readable ones. A missing "data" is no records.
    static std::vector<WorkFormRecord> ReadRecords(const PassportReply& reply);
    // The created form's id as text ("" when none).
    static std::string CreatedFormId(const PassportReply& reply) { return reply.Text("workformId"); }
    // A follow-up is refused only by a "msgcode" that reads as 0 (or none).
    static bool FollowUpAccepted(const PassportReply& reply) { return reply.msgcode != 0; }
};

}  // namespace sdk
