/*
 * Plays the payment centre on an HttpPeer: it serves the platform document, an address as plain
 * text and the order call. An order is recorded, checked against its signature, then answered with
 * the state's fixed reply or with data chosen by platform id. The handlers share one State and
 * work under its lock.
 */
#include "peers/PayCentreScripts.h"

#include "peers/Digest.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

#include "peers/HttpPeer.h"

namespace peers::paycentre {

namespace {

Fields InOrder(const std::string& body) {
    return HttpPeer::FormFields(body);
}

std::string Md5Upper(const std::string& text) {
    return Md5Hex(text, true);
}

std::string Value(const Fields& fields, const std::string& key) {
    for (const auto& [k, v] : fields)
        if (k == key) return v;
    return {};
}

// Every posted field but "ext" and "sign", by name, name and value, then the seed.
bool SignedRight(Fields fields, const std::string& seed) {
    // Read first, because the erase below drops it. `fields` is a copy, so sorting leaves the
    // caller's order alone.
    const std::string sign = Value(fields, "sign");
    fields.erase(std::remove_if(fields.begin(), fields.end(),
                                [](const auto& f) { return f.first == "ext" || f.first == "sign"; }),
                 fields.end());
    // Makes the posted order irrelevant; pairs compare by name, then value. Posted money=5,
    // gameid=1001 and ext=x give "gameid1001money5", then the seed.
    std::sort(fields.begin(), fields.end());
    std::string text;
    for (const auto& [k, v] : fields) text += k + v;
    // The digest has to come in upper case, and an order without "sign" is refused.
    return !sign.empty() && Md5Upper(text + seed) == sign;
}

std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        // a"b becomes "a\"b" with the outer quotes added.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

HttpPeer::Reply Json(std::string body) {
    HttpPeer::Reply reply;
    reply.body = std::move(body);
    reply.contentType = "application/json; charset=utf-8";
    return reply;
}

}  // namespace

std::string DefaultDocument() {
    // The adjacent literals join into one JSON text. Game 1001 offers three platforms, 1002 just
    // 601; each id listed for a game needs its entry under "platforms".
    return R"({"game":{"1001":"600,601,603","1002":"601"},)"
           R"("platforms":{"600":{"platformId":600,"name":"支付宝"},"601":{"platformId":601,"name":"网页支付"},)"
           R"("603":{"platformId":603,"name":"银联卡支付"}}})";
}

void Serve(HttpPeer& http, std::shared_ptr<State> state, const std::string& prefix) {
    http.OnRequest(prefix + "/imprest/mobile3/payment-platform-ios-1.0.js", [state](const HttpPeer::Request&) {
        std::lock_guard<std::mutex> hold(state->lock);
        HttpPeer::Reply reply;
        reply.body = state->document.empty() ? DefaultDocument() : state->document;
        reply.contentType = "application/javascript; charset=utf-8";
        return reply;
    });
    http.OnRequest(prefix + "/popup/myip", [state](const HttpPeer::Request&) {
        std::lock_guard<std::mutex> hold(state->lock);
        HttpPeer::Reply reply;
        reply.body = state->address + "\n";
        reply.contentType = "text/plain";
        return reply;
    });
    // Formed once at registration and copied into the handler, which thus needs no reference to
    // `http`.
    const std::string base = http.Url(prefix + "/pay/page");
    http.OnRequest(prefix + "/api/payment/json", [state, base](const HttpPeer::Request& r) {
        std::lock_guard<std::mutex> hold(state->lock);
        const Fields fields = InOrder(r.body);
        // Recorded before the signature check, so `orders` holds the refused ones too.
        state->orders.push_back(fields);
        if (!SignedRight(fields, state->seed)) {
            ++state->refused;
            return Json(R"({"message":"签名错误"})");
        }
        // Replaces the whole body, yet a badly signed order is still refused first.
        if (!state->reply.empty()) return Json(state->reply);
        const std::string platform = Value(fields, "platformid");
        const std::string order = Value(fields, "orderno");
        std::string data;
        if (platform == "601") {
            data = R"({"payUrl":)" + Quote(base) + R"(,"paymentParams":{"orderno":)" + Quote(order) +
                   R"(,"money":)" + Quote(Value(fields, "money")) + R"(,"note":"a b/c"}})";
        } else if (platform == "600") {
            // The backslashes of the raw strings reach the JSON and escape its inner quotes: order
            // N1 decodes to partner="local"&out_trade_no="N1".
            data = R"({"paymentParams":{"source":"partner=\"local\"&out_trade_no=\")" + order + R"(\""}})";
        } else if (platform == "603") {
            data = R"({"paymentParams":{"unionMobilePayImprestSubmit":"<order><no>)" + order + R"(</no></order>"}})";
        } else {
            // Other platform ids still get message "ok", but with null parameters.
            data = R"({"paymentParams":null})";
        }
        return Json(R"({"message":"ok","data":)" + data + "}");
    });
}

}  // namespace peers::paycentre
