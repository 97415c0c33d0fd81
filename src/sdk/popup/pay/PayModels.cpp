/*
 * Reads the JSON of the payment service into pay-way rows and order replies, and builds what goes
 * back to it: the signed order fields and the address of the web payment page. Small helpers
 * absorb differences in type, so an id may come as a number or a text. BuildPayWays picks the
 * platforms a game may use, and PayOrderFields then takes the chosen one, the login and the order
 * from DataCenter, which must be filled beforehand. PayOrderModel answers from the stored reply,
 * mostly from its "data" object.
 */
#include "sdk/popup/pay/PayModels.h"

#include <algorithm>
#include <cstdlib>

#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"

namespace sdk {

namespace {

using Json = nlohmann::ordered_json;

// A text is returned as it is because dump would put quotes around it; the number 600 gives "600".
std::string TextOf(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return {};
    return v.dump();
}

// Returns a pointer into the given object, valid only while that object lives unchanged. A member
// holding JSON null is found, so callers can tell it from an absent one.
const Json* Member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A number or a numeric text read as a signed integer; nullopt for anything else.
std::optional<long long> IntegerOf(const Json& v) {
    if (v.is_number_integer()) return v.get<long long>();
    // A fraction is cut off, so 600.9 becomes 600.
    if (v.is_number_float()) return static_cast<long long>(v.get<double>());
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        char* end = nullptr;
        const long long n = std::strtoll(s.c_str(), &end, 10);
        // No digits were read. Trailing text is accepted, so "600abc" still gives 600.
        if (end == s.c_str()) return std::nullopt;
        return n;
    }
    return std::nullopt;
}

}  // namespace

PayWayModel PayWayModel::initWithDictionary(const Json& d) {
    PayWayModel m;
    auto text = [&](const char* key) {
        const Json* v = Member(d, key);
        return v != nullptr ? TextOf(*v) : std::string();
    };
    m.name = text("name");
    m.desc = text("description");
    m.imageName = text("imageName");
    m.plateId = text("platformId");
    m.extra = text("extra");
    return m;
}

// The other accessors call this before orderData["data"], because operator[] on a const object
// needs the key to exist.
bool PayOrderModel::hasData() const {
    const Json* data = Member(orderData, "data");
    return data != nullptr && data->is_object();
}

std::string PayOrderModel::getPayUrl() const {
    if (!hasData()) {
        engine::Debug::Log("payUrl 为nil");
        return {};
    }
    const Json* url = Member(orderData["data"], "payUrl");
    return url != nullptr ? TextOf(*url) : std::string();
}

std::optional<Json> PayOrderModel::getPaymentParamsDic() const {
    if (!hasData()) {
        engine::Debug::Log("paymentParams 为nil");
        return std::nullopt;
    }
    const Json* params = Member(orderData["data"], "paymentParams");
    if (params == nullptr) return std::nullopt;
    return *params;
}

std::optional<std::string> PayOrderModel::getPaymentParamsSource() const {
    if (!hasData()) {
        engine::Debug::Log("paymentParams 为nil");
        // An absent "data" gives an empty text, whereas parameters without a "source" give
        // nullopt, so callers should test for both.
        return std::string();
    }
    const Json* params = Member(orderData["data"], "paymentParams");
    if (params == nullptr) return std::nullopt;
    if (params->is_null()) return std::string();
    const Json* source = Member(*params, "source");
    if (source == nullptr) return std::nullopt;
    return TextOf(*source);
}

// The message stands beside "data" and not inside it, so it can be read from a reply that carries
// no data.
std::string PayOrderModel::getMessage() const {
    const Json* m = Member(orderData, "message");
    if (m == nullptr) {
        engine::Debug::Log("message 为nil");
        return {};
    }
    return TextOf(*m);
}

int PayOrderModel::getMsgCode() const {
    if (!hasData()) {
        engine::Debug::Log("data 为nil");
        return 0;
    }
    const Json* code = Member(orderData["data"], "msgcode");
    if (code == nullptr) return 0;
    return static_cast<int>(IntegerOf(*code).value_or(0));
}

std::string PayWayIcon(const std::string& plateId) {
    if (plateId == "600") return "SDK横版切图_66_01.png";
    if (plateId == "601") return "SDK横版切图_66_03.png";
    if (plateId == "603") return "SDK横版切图_66_05.png";
    return {};
}

std::optional<PayWayRows> BuildPayWays(const std::string& document, const std::string& gameId) {
    Json doc = Json::parse(document, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    PayWayRows out;
    std::vector<std::string> enabled;
    const Json* games = Member(doc, "game");
    if (games != nullptr && !games->is_object())
        engine::Debug::LogWarning("pop-up SDK: the pay-platform document's \"game\" is no object; no pay way is enabled");
    if (const Json* list = games != nullptr ? Member(*games, gameId.c_str()) : nullptr) {
        // Set as soon as the entry exists, so a game with an empty list counts as listed although
        // it enables nothing useful.
        out.gameListed = true;
        const std::string text = TextOf(*list);
        size_t start = 0;
        while (true) {
            const size_t comma = text.find(',', start);
            // Splits at commas without trimming: "a,b" gives "a" and "b", but "a, b" gives "a" and
            // " b", which does not match the key "b". The last piece has no comma after it and
            // ends the loop.
            enabled.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    const Json* platforms = Member(doc, "platforms");
    if (platforms == nullptr || !platforms->is_object()) return out;
    for (const auto& [key, platform] : platforms->items()) {
        // The list holds the keys of "platforms", not the platformId values inside them. Walking
        // the platforms and not the list gives document order and ignores listed keys that have no
        // platform.
        if (std::find(enabled.begin(), enabled.end(), key) == enabled.end()) continue;
        const Json* id = Member(platform, "platformId");
        const std::optional<long long> number = id != nullptr ? IntegerOf(*id) : std::nullopt;
        if (!number) {
            engine::Debug::LogWarning("pop-up SDK: the pay platform \"" + key + "\" has no readable platformId; skipped");
            continue;
        }
        PayWayModel row;
        // Writing the integer back out gives one spelling for each id: 600, 600.0 and "0600" all
        // become "600", the form PayWayIcon compares with.
        row.plateId = std::to_string(*number);
        const Json* name = Member(platform, "name");
        row.name = name != nullptr ? TextOf(*name) : std::string();
        row.imageName = PayWayIcon(row.plateId);
        out.rows.push_back(std::move(row));
    }
    return out;
}

PassportFields PayOrderFields() {
    DataCenter& dc = DataCenter::getInstance();
    PassportFields fields = {
        {"accessid", dc.access_id},
        {"accesstype", dc.access_type},
        {"orderno", dc.orderid},
        {"gameid", dc.gameId},
        {"account", dc.logininfo ? dc.logininfo->username : std::string()},
        {"platformid", dc.payway ? dc.payway->plateId : std::string()},
        {"imprestmode", "1"},
        {"money", dc.money},
        {"clientip", dc.getMyip()},
        {"productname", dc.productName},
    };
    // The optional fields are added before the signed names are collected, so the two addresses
    // are signed when present; "ext" is posted unsigned.
    if (!dc.backurl.empty()) fields.emplace_back("backendurl", dc.backurl);
    if (!dc.fonturl.empty()) fields.emplace_back("fontendurl", dc.fonturl);
    if (!dc.ext.empty()) fields.emplace_back("ext", dc.ext);
    return EnvelopeC(fields, PayOrderSignedNames(fields), dc.access_seed);
}

std::vector<std::string> PayOrderSignedNames(const PassportFields& fields) {
    std::vector<std::string> names;
    for (const auto& f : fields)
        if (f.first != "ext" && f.first != "sign") names.push_back(f.first);
    return names;
}

std::string EscapeFormValue(const std::string& value) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned, since a negative char would index outside kHex for
    // non-ASCII text. A space, 0x20, becomes %20 and each byte of a UTF-8 character is escaped
    // separately.
    for (unsigned char c : value) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string OrderPaymentUrl(const std::string& base, const Json& params) {
    std::string query;
    if (params.is_object()) {
        for (const auto& [name, value] : params.items()) {
            const std::string encoded = EscapeFormValue(value.is_string() ? value.get<std::string>() : value.dump());
            // Only the length of a value is logged, not the value itself.
            engine::Debug::Log("pop-up SDK: payment parameter " + name + " (" + std::to_string(encoded.size()) +
                               " characters encoded)");
            query += name + "=" + encoded + "&";
        }
    }
    // Removes the "&" after the last pair: {"a":"1 2","b":3} ends as ?a=1%202&b=3. Without
    // parameters the address still ends in "?".
    if (!query.empty()) query.pop_back();
    return base + "?" + query;
}

bool IsReturnPage(const std::string& url, const std::string& front) {
    // An empty front address is refused first, because it is a prefix of every address and back()
    // on an empty string is undefined. Searching backwards from position 0 tests the beginning
    // only.
    if (front.empty() || url.rfind(front, 0) != 0) return false;
    if (front.back() == '/') return true;
    if (url.size() == front.size()) return true;
    // The address is longer than front here, so the index is valid. With front "x/ok", "x/ok?s=1"
    // is accepted and "x/okay" is not.
    const char next = url[front.size()];
    return next == '/' || next == '?' || next == '#';
}

}  // namespace sdk
