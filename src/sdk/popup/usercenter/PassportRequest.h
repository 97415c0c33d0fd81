#pragma once
// The publisher services' signed form requests and the reading of their replies.
//
// Envelope A (passport and question services): "accessId", "accessPasswd", "accessType", the
// session fields ("sessionId" and "uuid" in hex form, "aid", "gameId") for calls on behalf of
// the logged-in user, the endpoint's own fields, "returnType", then "sVerifyStr": the MD5 of
// every posted value before it joined with nothing between, followed by the seed, in the
// caller's digit case. The login posts its own list and signs another (LoginFields).
// Envelope B (account-security SMS service): "accessId", "accessType", "account", "sign" =
// lower-case MD5 of "account" + user name + seed. Envelope C (payment): "sign" = upper-case MD5
// of each signed field's name and value in name order, followed by the seed.
//
// An absent value (no account id before any login) is posted and signed as the empty text.
// Secrets (password, seed, digests, session, codes, numbers) never reach a log line.
// Main thread.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace device {
class FormRequest;
}

namespace sdk {

using PassportFields = std::vector<std::pair<std::string, std::string>>;
enum class SignDigits { Lower, Upper };

// Where a request goes and what it is signed with.
struct PassportProfile {
    std::string host, accessId, accessPwd, accessType, returnType, seed;
    static PassportProfile FromDataCenter();
};

std::string Md5Digits(const std::string& text, SignDigits digits);

// Envelope A's fields, "sVerifyStr" last. `sessionFields` adds the logged-in user's four.
PassportFields EnvelopeA(const PassportProfile& profile, const PassportFields& own, SignDigits digits,
                     bool sessionFields = true);
// The login "generalLogin.do": posted and signed lists differ.
PassportFields LoginFields(const PassportProfile& profile, const std::string& username, const std::string& password,
                       const std::string& deviceId, const std::string& gameId);
// Envelope B's URL and fields.
std::string EnvelopeBUrl(const std::string& host, const std::string& accessId, const std::string& accessType,
                         const std::string& operation);
PassportFields EnvelopeB(const PassportProfile& profile, const std::string& username);
// Envelope C: `fields` posted in order, those named in `signedNames` signed; "sign" appended.
PassportFields EnvelopeC(const PassportFields& fields, const std::vector<std::string>& signedNames, const std::string& seed);

// A form request of the fields to host + path; null (logged) when the host is empty.
std::shared_ptr<device::FormRequest> MakePassportRequest(const std::string& host, const std::string& path,
                                                         const PassportFields& fields);

// A reply of envelope A as the screens read it.
struct PassportReply {
    int status = 0;
    nlohmann::json body = nlohmann::json::object();  // a body that is no object reads as {}
    bool hasSession = false;   // "sessionId" present as a text (or number)
    std::string sessionId;
    int msgcode = 0;           // absent or unreadable: 0
    bool ok() const { return status == 200 && msgcode == 1; }
    bool sessionDropped() const { return status == 200 && hasSession && sessionId.empty(); }
    std::string Text(const std::string& key) const;  // a text or number, "" otherwise
    int Integer(const std::string& key) const;        // a number or a text's leading integer, 0 otherwise
    bool IsNull(const std::string& key) const;        // present as JSON null
};
PassportReply ReadPassportReply(const device::FormRequest& request);
PassportReply ReadPassportReply(int status, const std::string& body);

}  // namespace sdk
