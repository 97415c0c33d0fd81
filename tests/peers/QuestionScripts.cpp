/*
 * Keeps a small in-memory question desk behind six HTTP handlers that share one State. Each
 * handler takes the state's lock, splits the posted form and checks its signature before it reads
 * or changes the store. Refusals and successes alike go out as HTTP 200, so a client must read
 * msgcode to tell them apart. The handlers hold the State by shared_ptr, so it lives as long as
 * they do.
 */
#include "peers/QuestionScripts.h"

#include "peers/Digest.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "peers/HttpPeer.h"

namespace peers::question {

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Pairs in a list, not a map: SignedRight joins the values in this order, and sorting them would
// change the digest.
Fields InOrder(const std::string& body) {
    return HttpPeer::FormFields(body);
}

std::string Md5Upper(const std::string& text) {
    return Md5Hex(text, true);
}

// The first field of that name wins; a missing field and an empty one both read as "".
std::string Value(const Fields& fields, const std::string& key) {
    for (const auto& [k, v] : fields)
        if (k == key) return v;
    return {};
}

// The digest covers the bare values posted before "sVerifyStr", without names or separators, then
// the seed: a=1&b=2 signs "12" + seed. A request without the signature compares "" with the digest
// and is refused.
bool SignedRight(const Fields& fields, const std::string& seed) {
    std::string text;
    for (const auto& [k, v] : fields) {
        if (k == "sVerifyStr") break;
        text += v;
    }
    return Value(fields, "sVerifyStr") == Md5Upper(text + seed);
}

// Parses without exceptions; text that is broken or not an object becomes {}, so callers can look
// up keys without checking.
nlohmann::json Object(const std::string& text) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    return doc.is_object() ? doc : nlohmann::json::object();
}

// A missing or non-string member reads as "", where a plain get would throw.
std::string Text(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Compares whole codes: "a,b" lets "b" through but not "ab", and an empty filter matches nothing.
bool InFilter(const std::string& filter, const std::string& state) {
    std::stringstream in(filter);
    std::string code;
    while (std::getline(in, code, ','))
        if (code == state) return true;
    return false;
}

HttpPeer::Reply Json(const nlohmann::json& body) {
    return {200, body.dump(), "application/json"};
}

// A whole decimal number, or the fallback.
long long Number(const std::string& text, long long fallback) {
    // Twelve digits at most keeps stoll within range; a sign is not a digit, so "-5" gives the
    // fallback.
    if (text.empty() || text.size() > 12) return fallback;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return fallback;
    return std::stoll(text);
}

const char* kBadSign = R"({"msgcode":0,"message":"签名错误"})";

}  // namespace

// Takes no lock itself, because the handlers calling it already hold the non-recursive mutex. The
// pointer is good until forms is next inserted into or erased from.
Form* State::Find(const std::string& id) {
    for (Form& f : forms)
        if (f.id == id) return &f;
    return nullptr;
}

void Serve(HttpPeer& http, std::shared_ptr<State> state, const std::string& prefix) {
    http.OnRequest(prefix + "/problem/queryWorkForm.do", [state](const HttpPeer::Request& r) {
        std::lock_guard guard(state->lock);
        const Fields fields = InOrder(r.body);
        if (!SignedRight(fields, state->seed)) return HttpPeer::Reply{200, kBadSign, "application/json"};
        std::string ext = Value(fields, "extparams");
        // The "JSON:" mark before the filter object is optional.
        if (ext.rfind("JSON:", 0) == 0) ext = ext.substr(5);
        const std::string filter = Text(Object(ext), "state");
        const long long start = Number(Value(fields, "start"), 0);
        // Without a limit, -1 lifts the cap; a limit of 0 lists nothing but still counts.
        const long long limit = Number(Value(fields, "limit"), -1);
        nlohmann::json data = nlohmann::json::array();
        long long total = 0;
        for (const Form& f : state->forms) {
            if (!InFilter(filter, f.state) && f.state != "0") continue;
            ++total;
            // Counting comes before paging. With start 2, limit 2 and five matches, the first two
            // are skipped, the third and fourth listed, the fifth just counted, and total is 5.
            if (total <= start || (limit >= 0 && static_cast<long long>(data.size()) >= limit)) continue;
            data.push_back({{"CWFID", f.id}, {"STATE", f.state}, {"CONTENT", f.content}, {"TIMEBEGIN", f.beginTime},
                            {"CONTACT", f.contact}, {"EMAIL", f.email}});
        }
        return Json({{"msgcode", 1}, {"data", data}, {"total", total}});
    });
    http.OnRequest(prefix + "/problem/queryRecordLog.do", [state](const HttpPeer::Request& r) {
        std::lock_guard guard(state->lock);
        const Fields fields = InOrder(r.body);
        if (!SignedRight(fields, state->seed)) return HttpPeer::Reply{200, kBadSign, "application/json"};
        nlohmann::json data = nlohmann::json::array();
        // An unknown id answers msgcode 1 with an empty list, not a refusal.
        if (const Form* f = state->Find(Value(fields, "workformId")))
            for (const Record& rec : f->records)
                data.push_back({{"type", rec.type}, {"content", rec.content}, {"operateDate", rec.operateDate}});
        return Json({{"msgcode", 1}, {"data", data}});
    });
    http.OnRequest(prefix + "/problem/saveWorkForm.do", [state](const HttpPeer::Request& r) {
        std::lock_guard guard(state->lock);
        const Fields fields = InOrder(r.body);
        if (!SignedRight(fields, state->seed)) return HttpPeer::Reply{200, kBadSign, "application/json"};
        const std::string posted = Value(fields, "workformJson");
        // Kept before parsing, so a test sees the exact text even when it is not valid JSON; such
        // a post still opens a form, with empty fields.
        state->openedJson.push_back(posted);
        const nlohmann::json form = Object(posted);
        Form f{std::to_string(state->nextId++), "a", Text(form, "content"), Text(form, "createDate"),
               Text(form, "contact"), Text(form, "email"), {}};
        // Going in at the front keeps the latest first, the order the list handler pages through.
        state->forms.insert(state->forms.begin(), f);
        return Json({{"msgcode", 1}, {"workformId", std::stoll(f.id)}});
    });
    http.OnRequest(prefix + "/problem/deleteWorkForm.do", [state](const HttpPeer::Request& r) {
        std::lock_guard guard(state->lock);
        const Fields fields = InOrder(r.body);
        if (!SignedRight(fields, state->seed)) return HttpPeer::Reply{200, kBadSign, "application/json"};
        const std::string id = Value(fields, "workformId");
        auto it = std::find_if(state->forms.begin(), state->forms.end(), [&](const Form& f) { return f.id == id; });
        if (it == state->forms.end()) return Json({{"msgcode", 0}, {"message", "没有这个问题"}});
        state->forms.erase(it);
        state->deleted.push_back(id);
        return Json({{"msgcode", 1}, {"message", "删除成功"}});
    });
    http.OnRequest(prefix + "/problem/queryIssureType.do", [state](const HttpPeer::Request& r) {
        std::lock_guard guard(state->lock);
        const Fields fields = InOrder(r.body);
        if (!SignedRight(fields, state->seed)) return HttpPeer::Reply{200, kBadSign, "application/json"};
        nlohmann::json data = nlohmann::json::parse(state->typesJson, nullptr, false);
        // Unparsable typesJson becomes an empty list; other valid JSON goes out as it stands.
        if (data.is_discarded()) data = nlohmann::json::array();
        return Json({{"msgcode", 1}, {"data", data}});
    });
    http.OnRequest(prefix + "/problem/continueAsk.do", [state](const HttpPeer::Request& r) {
        std::lock_guard guard(state->lock);
        const Fields fields = InOrder(r.body);
        if (!SignedRight(fields, state->seed)) return HttpPeer::Reply{200, kBadSign, "application/json"};
        // Tested before the look-up, so an unknown id gets this refusal too while the flag is set.
        if (state->refuseFollowUps) return Json({{"msgcode", 0}, {"message", "该问题已关闭"}});
        Form* f = state->Find(Value(fields, "workformId"));
        if (f == nullptr) return Json({{"msgcode", 0}, {"message", "没有这个问题"}});
        const nlohmann::json record = Object(Value(fields, "json"));
        f->records.push_back({Text(record, "type"), Text(record, "content"), Text(record, "operateDate")});
        return Json({{"msgcode", 1}});
    });
}

}  // namespace peers::question
