/*
 * Plays the passport service on an HttpPeer: three functions register handlers that share one
 * State. A handler takes the state's lock, checks the form's signature, then reads or changes the
 * state and writes its JSON by hand. A number or address bound by one handler shows in the next
 * getValidateInfo answer. The handlers hold the shared_ptr, so the state lives as long as they do.
 * Code that touches the state while the peer is serving has to take the same lock.
 */
#include "peers/PassportScripts.h"

#include "peers/Digest.h"

#include <openssl/evp.h>

#include <cctype>
#include <utility>
#include <vector>

#include "peers/HttpPeer.h"

namespace peers::passport {

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

Fields InOrder(const std::string& body) {
    return HttpPeer::FormFields(body);
}

std::string Md5(const std::string& text) {
    return Md5Hex(text);
}

std::string Lower(std::string s) {
    // The step through unsigned char is needed because std::tolower is undefined for negative
    // values other than EOF, which a signed char holds for bytes above 127.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A missing field and an empty one look alike to the caller, and the first of several equal names
// wins.
std::string Value(const Fields& fields, const std::string& key) {
    for (const auto& [k, v] : fields)
        if (k == key) return v;
    return {};
}

// The signature over every value before "sVerifyStr" (the login: its own list).
bool SignedRight(const Fields& fields, const std::string& seed, bool login) {
    // Values are joined without names or separators: type=1 and mobile=555 sign as "1555" followed
    // by the seed.
    std::string text;
    if (login) {
        // The login is signed in this key order, however the fields were posted; a missing one
        // adds nothing.
        for (const char* key : {"accessId", "accessPasswd", "accessType", "account", "pwd", "uuid", "gameId", "returnType"})
            text += Value(fields, key);
    } else {
        for (const auto& [k, v] : fields) {
            if (k == "sVerifyStr") break;
            text += v;
        }
    }
    return Lower(Value(fields, "sVerifyStr")) == Md5(text + seed);
}

std::string Hex(const std::string& s) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // Two digits per byte, high half first: 'A' (0x41) becomes "41". The unsigned type keeps the
    // shifted index within the 16 digits.
    for (unsigned char c : s) {
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

HttpPeer::Reply Json(const std::string& body) {
    return {200, body, "application/json"};
}

const char* kBadSign = R"({"msgcode":0,"message":"签名错误"})";

}  // namespace

void Serve(HttpPeer& http, std::shared_ptr<State> state, const std::string& prefix) {
    http.OnRequest(prefix + "/passport/generalLogin.do", [state](const HttpPeer::Request& r) {
        std::lock_guard guard(state->lock);
        if (!SignedRight(InOrder(r.body), state->seed, true)) return Json(kBadSign);
        return Json(R"({"msgcode":1,"message":"登录成功","sessionId":")" + state->session + R"(","aid":")" +
                    state->aid + "\"}");
    });
    http.OnRequest(prefix + "/passport/login/getValidateInfo.do", [state](const HttpPeer::Request& r) {
        std::lock_guard guard(state->lock);
        if (!SignedRight(InOrder(r.body), state->seed, false)) return Json(kBadSign);
        // The quotes belong to the value here, because an unset number has to go out as a bare
        // null.
        const std::string mobile = state->mobile.empty() ? "null" : "\"" + state->mobile + "\"";
        const std::string email = state->email.empty() ? "null" : "\"" + state->email + "\"";
        return Json(R"({"msgcode":1,"sessionId":")" + state->session + R"(","info":{"mobile":)" + mobile +
                    R"(,"isMobileAuthed":)" + (state->mobile.empty() ? "0" : "1") + R"(,"email":)" + email +
                    R"(,"isEmailAuthed":)" + (state->email.empty() ? "0" : "1") + "}}");
    });
    http.OnRequest(prefix + "/passport/login/mobileAuth.do", [state](const HttpPeer::Request& r) {
        std::lock_guard guard(state->lock);
        const Fields fields = InOrder(r.body);
        if (!SignedRight(fields, state->seed, false)) return Json(kBadSign);
        // Stands after the signature check and before the type: a badly signed request uses up no
        // drop, and a dropped one neither counts a code nor binds. With dropSessions 2, the next
        // two signed requests get the empty session under msgcode 1.
        if (state->dropSessions > 0) {
            --state->dropSessions;
            return Json(R"({"msgcode":1,"sessionId":""})");
        }
        const std::string type = Value(fields, "type");
        if (type == "1") {
            ++state->codesSent;
            return Json(R"({"msgcode":1,"message":"验证码已发送","sessionId":")" + state->session + "\"}");
        }
        // A wrong code and an unknown type both fall through to the refusal below. The code is not
        // used up by a bind.
        if (type == "2" && Value(fields, "validateCode") == state->code) {
            state->mobile = Value(fields, "mobile");
            return Json(R"({"msgcode":1,"message":"绑定成功","sessionId":")" + state->session + "\"}");
        }
        return Json(R"({"msgcode":0,"message":"验证码错误","sessionId":")" + state->session + "\"}");
    });
}

void ServeAccountOperations(HttpPeer& http, std::shared_ptr<State> state, const std::string& prefix) {
    http.OnRequest(prefix + "/passport/login/emailAuth.do", [state](const HttpPeer::Request& r) {
        std::lock_guard guard(state->lock);
        const Fields fields = InOrder(r.body);
        if (!SignedRight(fields, state->seed, false)) return Json(kBadSign);
        // dropSessions plays no part here; it affects mobileAuth alone.
        const std::string type = Value(fields, "type");
        if (type == "1") {
            ++state->emailCodesSent;
            return Json(R"({"msgcode":1,"message":"邮件已发送","sessionId":")" + state->session + "\"}");
        }
        if (type == "2" && Value(fields, "validateCode") == state->emailCode) {
            state->email = Value(fields, "email");
            return Json(R"({"msgcode":1,"message":"邮箱绑定成功","sessionId":")" + state->session + "\"}");
        }
        return Json(R"({"msgcode":0,"message":"邮箱验证码错误"})");
    });
    http.OnRequest(prefix + "/passport/login/updatePwd.do", [state](const HttpPeer::Request& r) {
        std::lock_guard guard(state->lock);
        const Fields fields = InOrder(r.body);
        if (!SignedRight(fields, state->seed, false)) return Json(kBadSign);
        // Before the first change, the MD5 text is put in upper case and its characters are turned
        // into hex again: a digest starting "a1" becomes "A1", then "4131", 64 characters in all.
        // Afterwards the last posted "newpwd" is expected exactly as it came.
        const std::string expected = state->changedTo.empty() ? Hex(Upper(Md5(state->password))) : state->changedTo;
        if (Value(fields, "oldpwd") != expected) return Json(R"({"msgcode":0,"message":"旧密码错误"})");
        // Stored whatever pwdMsgcode is, since that number affects the reply alone. `password`
        // keeps its value; a filled changedTo takes precedence over it.
        state->changedTo = Value(fields, "newpwd");
        return Json(R"({"msgcode":)" + std::to_string(state->pwdMsgcode) + R"(,"message":"密码修改成功","sessionId":")" +
                    state->session + "\"}");
    });
}

void ServeAccountSecurity(HttpPeer& http, std::shared_ptr<State> state, const std::string& accessId,
                          const std::string& accessType, const std::string& prefix) {
    const std::string base = prefix + "/api/" + accessId + "/" + accessType + "/";
    // The posted ids must equal those in the path, and the digest is compared with its letter
    // case. It reads the seed without locking, so call it with the lock held; std::mutex is not
    // recursive and must not be locked again here.
    auto signedRight = [state, accessId, accessType](const Fields& fields) {
        return Value(fields, "accessId") == accessId && Value(fields, "accessType") == accessType &&
               Value(fields, "sign") == Md5("account" + Value(fields, "account") + state->seed);
    };
    http.OnRequest(base + "getyzsmscontent", [state, signedRight](const HttpPeer::Request& r) {
        std::lock_guard guard(state->lock);
        if (!signedRight(InOrder(r.body))) return Json(R"({"code":0,"message":"签名错误"})");
        return Json(R"({"code":1,"smsContext":")" + state->smsContext + R"(","yzmobile":")" + state->yzmobile + "\"}");
    });
    http.OnRequest(base + "checkyzsmscontent", [state, signedRight](const HttpPeer::Request& r) {
        std::lock_guard guard(state->lock);
        // Counted before the checks, so refused and too early polls are included.
        ++state->smsChecks;
        if (!signedRight(InOrder(r.body))) return Json(R"({"code":0,"message":"签名错误"})");
        if (!state->firstSmsArrived) return Json(R"({"code":0,"message":"未收到短信"})");
        // This is the `mobile` that getValidateInfo reports; an empty newMobile leaves the old
        // number bound.
        if (!state->newMobile.empty()) state->mobile = state->newMobile;
        return Json(R"({"code":1,"smsContext":")" + state->newSmsContext + R"(","bdmobile":")" + state->bdmobile +
                    "\"}");
    });
}

}  // namespace peers::passport
