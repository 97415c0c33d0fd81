#pragma once
// The publisher's passport service as the pop-up SDK's phone binding meets it, on an HttpPeer
// (the tests' and the local run's): "/passport/generalLogin.do" issues `session`,
// "/passport/login/getValidateInfo.do" answers the bound number (none until a bind), and
// "/passport/login/mobileAuth.do" sends a code (type 1) or binds the number with `code`
// (type 2). Every request's "sVerifyStr" is checked against the shared seed (either digit
// case); a bad one is refused with msgcode 0. `dropSessions` answers that many next
// mobileAuth requests with an empty "sessionId" (the service dropped the session).
// ServeAccountOperations adds the account screens' two paths (the local run has no opener of
// them): "/passport/login/emailAuth.do" sends an e-mail code (type 1) or binds `email` with
// `emailCode` (type 2); "/passport/login/updatePwd.do" changes `password` when "oldpwd" is its
// digest (hex of the upper-case MD5), answering `pwdMsgcode`.
// ServeAccountSecurity adds the account-security SMS service of the phone change:
// "/api/<access id>/<access type>/getyzsmscontent" answers the first instruction (`smsContext`
// to send to `yzmobile` from the bound phone); "checkyzsmscontent" answers "code" 0 until
// `firstSmsArrived`, then the second instruction (`newSmsContext` to `bdmobile`) and binds
// `newMobile` (when set) as the service does once the second message comes. Each checks
// "sign" = MD5 of "account" + account + seed (refused with "code" 0 otherwise).
// Thread-safe (the peer's threads).
#include <memory>
#include <mutex>
#include <string>

namespace peers {

class HttpPeer;

namespace passport {

struct State {
    std::string seed = "localpopupseed16";
    std::string code = "246810";
    std::string session = "AB";
    std::string aid = "10001";
    std::string mobile;  // the bound number, "" when none
    std::string emailCode = "135790";
    std::string email;     // the bound address, "" when none
    std::string password = "secret1";
    std::string changedTo;  // the posted "newpwd" of the last change, "" before any
    int pwdMsgcode = 1;
    int emailCodesSent = 0;
    int dropSessions = 0;
    int codesSent = 0;
    // The account-security SMS service.
    std::string smsContext = "CHG8842";
    std::string yzmobile = "1069012345";
    std::string newSmsContext = "NEW5531";
    std::string bdmobile = "1069054321";
    std::string newMobile;
    bool firstSmsArrived = false;
    int smsChecks = 0;
    std::mutex lock;
};

// Routes the three paths below `prefix` ("" for the host's root).
void Serve(HttpPeer& http, std::shared_ptr<State> state, const std::string& prefix = "");
void ServeAccountOperations(HttpPeer& http, std::shared_ptr<State> state, const std::string& prefix = "");
void ServeAccountSecurity(HttpPeer& http, std::shared_ptr<State> state, const std::string& accessId,
                          const std::string& accessType, const std::string& prefix = "");

}  // namespace passport
}  // namespace peers
