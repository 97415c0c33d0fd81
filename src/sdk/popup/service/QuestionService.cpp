/*
 * Builds the question service's signed form fields, sends them and turns the replies into forms
 * and records. The field builders gather values from DataCenter, write nested JSON as text and
 * pass everything to EnvelopeA, which signs it; Send then posts the result and hands back the
 * request. ReadForms and ReadRecords both go through DataList, so a missing or malformed "data"
 * gives an empty result rather than an error. The class keeps no state of its own, and the time is
 * passed into the builders by the caller.
 */
#include "sdk/popup/service/QuestionService.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/device/FormRequest.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIInput.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"

namespace sdk {

namespace {

using Ordered = nlohmann::ordered_json;

// Pretty-printed; a text that is no UTF-8 is written with replacement characters, never thrown.
std::string JsonText(const Ordered& object) {
    return object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

PassportFields Signed(const PassportFields& own) {
    return EnvelopeA(PassportProfile::FromDataCenter(), own, SignDigits::Upper, false);
}

// The returned pointer refers into reply.body, so it is valid only while the reply lives
// unchanged. A missing "data" is passed over silently; one of another type is logged.
const nlohmann::json* DataList(const PassportReply& reply, const char* what) {
    auto it = reply.body.find("data");
    if (it == reply.body.end()) return nullptr;
    if (!it->is_array()) {
        engine::Debug::LogWarning(std::string("question service: the ") + what + " reply's data is no list; none is read");
        return nullptr;
    }
    return &*it;
}

}  // namespace

std::string QuestionService::FieldText(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // Integers are tested first because is_number is true for them too. 12 gives "12", 1.5 goes
    // through dump as "1.5", and true or null ends as "".
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    if (it->is_number()) return it->dump();
    return {};
}

std::optional<long long> QuestionService::ReadTime(const std::string& text) {
    int y, mo, d, h, mi, s;
    char tail;
    // The final %c catches trailing text: it would raise the count to 7, so exactly 6 means the
    // text ended after the seconds. The length check refuses unpadded forms such as "2024-1-5
    // 1:2:3", which sscanf alone would accept.
    if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60) return std::nullopt;
    // Every month counts as 31 days, which keeps the order but not true distances. 2024-01-31 and
    // 2024-02-01 come out one day apart, while 2024-02-29 and 2024-03-01 come out three apart, so
    // differences must not be used as durations.
    return ((((static_cast<long long>(y) * 12 + mo) * 31 + d) * 24 + h) * 60 + mi) * 60 + s;
}

std::string QuestionService::PrettyJson(const nlohmann::ordered_json& object) {
    return JsonText(object);
}

size_t QuestionService::Utf16Length(const std::string& text) {
    return static_cast<size_t>(widgets::Utf16Length(text));
}

std::string QuestionService::FormTitle(const std::string& message) {
    if (Utf16Length(message) < 16) return message;
    return widgets::Utf16Prefix(message, 15);  // a pair across the cut stays out whole
}

long long QuestionService::Now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string QuestionService::DeviceTime(long long epochSeconds) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    // localtime_r writes into the caller's own struct, not a shared static one. The 32-byte buffer
    // has room for the 19 characters and terminator of a four-digit year.
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

PassportFields QuestionService::ListFormsFields(const std::string& stateFilter, long long now) {
    const DataCenter& dc = DataCenter::getInstance();
    // The ordered type keeps the keys as inserted, whereas plain nlohmann::json would sort them;
    // the order of these assignments is therefore the order in the posted text.
    Ordered ext = Ordered::object();
    ext["gameId"] = dc.gameId;
    ext["state"] = stateFilter;
    return Signed({{"aid", dc.aid},
                   {"workformId", ""},
                   {"beginTime", PopBoxUtil::getDateAt(now, 0, -1, 0)},
                   {"endTime", PopBoxUtil::getDateAt(now, 0, 0, 0)},
                   {"start", ""},
                   {"limit", ""},
                   {"extparams", "JSON:" + JsonText(ext)}});
}

PassportFields QuestionService::ListRecordsFields(const std::string& workformId) {
    return ListRecordsFields(workformId, PassportProfile::FromDataCenter());
}

PassportFields QuestionService::ListRecordsFields(const std::string& workformId, const PassportProfile& profile) {
    return EnvelopeA(profile, {{"workformId", workformId}}, SignDigits::Upper, false);
}

PassportFields QuestionService::OpenFormFields(const std::string& message, long long now) {
    const DataCenter& dc = DataCenter::getInstance();
    Ordered form = Ordered::object();
    // The title is a shortened copy of the message; "content" below carries it whole.
    form["title"] = FormTitle(message);
    form["createDate"] = DeviceTime(now);
    form["craterId"] = "0";
    form["infoSource"] = "m";
    form["gameId"] = dc.gameId;
    form["gameAreaId"] = dc.gameArea;
    form["gameServerId"] = dc.gameServerId;
    form["contact"] = dc.mobile;
    form["email"] = dc.email;
    form["aid"] = dc.aid;
    form["type"] = "10";
    form["sort"] = "32";
    form["content"] = message;
    form["state"] = "a";
    return Signed({{"workformJson", JsonText(form)}});
}

PassportFields QuestionService::FollowUpFields(const std::string& workformId, const std::string& message, long long now) {
    return FollowUpFields(workformId, message, now, PassportProfile::FromDataCenter());
}

// The form's id goes out twice, as the "workformId" field and as "relatedId" inside the JSON
// record. The shorter overload ends here too, with DataCenter's profile.
PassportFields QuestionService::FollowUpFields(const std::string& workformId, const std::string& message, long long now,
                                               const PassportProfile& profile) {
    Ordered record = Ordered::object();
    record["type"] = "8";
    record["content"] = message;
    record["operatorId"] = "180812";
    record["operateDate"] = DeviceTime(now);
    record["relatedId"] = workformId;
    record["sourceType"] = "1";
    record["isRead"] = "0";
    return EnvelopeA(profile, {{"workformId", workformId}, {"json", JsonText(record)}}, SignDigits::Upper, false);
}

std::shared_ptr<device::FormRequest> QuestionService::Send(const std::string& path, const PassportFields& fields,
                                                           Handler finished, Handler failed, int tag) {
    auto request = MakePassportRequest(DataCenter::getInstance().vesko_rozidiv_web_url, path, fields);
    // With a null result neither handler will ever run, so the caller has to deal with the failure
    // itself, as the question list does by calling requestFailed.
    if (!request) return nullptr;
    // Tag and handlers are set before the start, so that they are in place whenever the answer
    // comes.
    request->tag = tag;
    request->setCompletionBlock(std::move(finished));
    request->setFailedBlock(std::move(failed));
    request->startAsynchronous();
    return request;
}

std::vector<WorkFormModel> QuestionService::ReadForms(const PassportReply& reply) {
    std::vector<WorkFormModel> forms;
    const nlohmann::json* data = DataList(reply, "list-forms");
    if (data == nullptr) return forms;
    size_t skipped = 0;
    for (const auto& element : *data) {
        if (!element.is_object()) {
            ++skipped;
            continue;
        }
        forms.push_back(WorkFormModel::initWorkFormModel(element));
    }
    if (skipped > 0)
        engine::Debug::LogWarning("question service: " + std::to_string(skipped) + " form(s) of the reply are no objects; skipped");
    return forms;
}

std::vector<WorkFormRecord> QuestionService::ReadRecords(const PassportReply& reply) {
    // Pairs each record with its parsed time, so the text is parsed once per record and not at
    // every comparison.
    struct Keyed {
        std::optional<long long> at;
        WorkFormRecord record;
    };
    std::vector<Keyed> keyed;
    const nlohmann::json* data = DataList(reply, "list-records");
    if (data != nullptr) {
        size_t skipped = 0;
        for (const auto& element : *data) {
            if (!element.is_object()) {
                ++skipped;
                continue;
            }
            WorkFormRecord r{FieldText(element, "type"), FieldText(element, "content"), FieldText(element, "operateDate")};
            // The braces initialise in order: the time is read from r before r is moved away.
            keyed.push_back({ReadTime(r.operateDate), std::move(r)});
        }
        if (skipped > 0)
            engine::Debug::LogWarning("question service: " + std::to_string(skipped) + " record(s) of the reply are no objects; skipped");
    }
    // Two unreadable times compare as equal, and the stable sort then keeps their reply order.
    // Times of 10:00, unreadable, 09:00 come out as unreadable, 09:00, 10:00.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.at.has_value() != b.at.has_value()) return !a.at.has_value();
        return a.at.has_value() && *a.at < *b.at;
    });
    std::vector<WorkFormRecord> records;
    records.reserve(keyed.size());
    for (auto& k : keyed) records.push_back(std::move(k.record));
    return records;
}

}  // namespace sdk
