#pragma once
// The store SDK's services on an HttpPeer (the tests' and the local run's), from a small account
// table: the app-key check, the passport login, the store login, the online check of a saved
// session and the log-out, below a base path ("" gives "/passport/generalLogin.do" ...).
// - app key: {"code": 0, "val": "1"} when the key and id match the table's (any when it names
//   none), else "val" "0";
// - passport: the fixed access fields and the signature "sVerifyStr" checked with the access
//   password and seed; the account's hex decoded; "pwd" the upper-case MD5 of the password:
//   {"msgcode": 1, "sessionId", "aid"}, else msgcode 2 (unknown account), 3 (wrong password),
//   4 (bad access values or signature), with a "message";
// - store login: the passport session of that user id and the app id: {"code": 0, "item":
//   {"cIdentity", "nUserId"}}, else {"code": 1, "msg"};
// - online: a live identity of that user id: {"code": 0, "val": identity}, else code 1;
// - log-out: the identity ends; {"code": 0}.
// - balance (GET): a live identity of that user id and app: {"code": 0, "val": coins}, else
//   code 1; deduction (form): the same check, then "iOrderMoney" coins off the balance
//   ({"code": 0, "msg"}), or code 2 when they are more than it holds (nothing taken);
// - the pay-platform script (GET): the pay ways SetPayStates gave (a JSON array text), by
//   default 200, 198, 100, 181 and one entry without "platformId". Accounts start with 0 coins.
// Scripted answers replace a route's by path (tests: refusals, empty sessions). Thread-safe.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace peers {

class HttpPeer;

class StoreScripts {
public:
    struct Account {
        std::string name, password, aid;
    };
    struct Options {
        std::string accessPassword, accessSeed;
        std::string appKey, appId;  // empty: any
        std::vector<Account> accounts;
    };
    static constexpr const char* kAppKeyPath = "/store/platform/sdk/appkey/exist";
    static constexpr const char* kPassportPath = "/passport/generalLogin.do";
    static constexpr const char* kLoginPath = "/store/platform/sdk/login";
    static constexpr const char* kOnlinePath = "/store/platform/sdk/online";
    static constexpr const char* kLogoutPath = "/store/platform/sdk/user/logout";
    static constexpr const char* kBalancePath = "/store/platform/sdk/user/balance";
    static constexpr const char* kDeductPath = "/store/platform/sdk/user/deduct";
    static constexpr const char* kPayPlatformPath = "/imprest/mobile3/payplatform_joymart_ios.js";

    explicit StoreScripts(Options options);
    ~StoreScripts();
    StoreScripts(const StoreScripts&) = delete;
    StoreScripts& operator=(const StoreScripts&) = delete;
    // Routes the services on `http` (the routes keep the state; this object may go first).
    void Serve(HttpPeer& http, const std::string& base = "");
    // A store identity that is live now (a saved session of an earlier run).
    void AddSession(const std::string& identity, const std::string& aid);
    bool SessionLive(const std::string& identity) const;
    // The coins of a user id now (0 for an unknown one).
    long long Coins(const std::string& aid) const;
    void SetCoins(const std::string& aid, long long coins);
    void SetPayStates(std::string json);
    // The signature the passport login must carry.
    static std::string Signature(const std::string& accessPassword, const std::string& seed,
                                 const std::string& hexAccount, const std::string& pwd, const std::string& uuid);

private:
    struct State;
    std::shared_ptr<State> state_;
};

// ---- top-ups: the top-up service's card lists, captcha images and orders ----
// - "<base>/m/ajax/cards/query/<gameId>/<platform>": {"code": 1, "cards": [{"ID", "PRICE",
//   "MONEY", "CURRENCY_NAME", "CARD_NAME", "PLATMENT_ID"}]} for a platform with cards, else
//   {"code": 0, "message"};
// - "<base>/Captcha.jpg?accountid=<id>&asid=&asty=": a small image; without the captcha the
//   header "show_<asid>_<asty>: 1" (none needed); the id is remembered;
// - "<base>/app/<accessId>/<accessType>/order/create": a card ("amount" 1) or a typed amount of a
//   unit card ("MONEY" 1): {"msgcode": 1, "message", "orderNo", "paymentParams" {"source",
//   "unionMobilePayImprestSubmit"}, "paymentPlatform" (its name, or null), "cardType" {"name",
//   "point", "price"}, "passport" {"account"}}; msgcode 2 for an unknown card or a bad amount, 3
//   for a captcha that is wrong or of an id never shown. A created order counts as paid (the
//   local payment stand-ins always pay): its coins go to the passport's top-up total.
// - "<base>/app/<accessId>/<accessType>/phonecard" (a value of platform 181 and a card's number
//   and password): msgcode 3 for a wrong captcha, 2 for an unknown value, else msgcode 1 with
//   "paymentParams" {"msgcode": 200} for a phone card of `phoneCards` not used before (its value's
//   coins paid) or {"msgcode": 301} for any other card;
// - "<prepaid base>/app/<accessId>/<accessType>/kmcard": always two entries, "msgcode" and
//   "message": 1 and the coins gained for a prepaid card of `prepaidCards` not used before, 2 for
//   an unknown number or a wrong password, 3 for a wrong captcha, 4 for a used card. The prepaid
//   base is the top-up base unless ServePrepaid gives it a captcha and "kmcard" of its own.
// - SMS (platforms 202 China Mobile and 203 China Unicom / Telecom, whose cards are the list
//   routes above): "<base>/app/point/query/<the 203 card ids joined by _>": {"result": 1,
//   "card": [[{"id", "price", "point", "properties"}, {"unitName"}]]}, "properties" the card's
//   carrier kind ("41X", "31X"); "<base>/app/<accessId>/<accessType>/shenfsms/order/create": a
//   203 card: {"code": 1, "msgcode": 1, "message": "<text><orderNo>,<number>", "orderNo"}; "code"
//   3 for a wrong captcha (as above), 2 for another card. An SMS order is not paid here: the
//   carrier charges the message.
// Scripted answers (HttpPeer::SetReply) replace a route by path. Thread-safe.
class TopUpScripts {
public:
    struct Card {
        int id = 0;
        double price = 0, money = 0;
        std::string currencyName, cardName, paymentId;
    };
    struct Options {
        std::string gameId, accessId, accessType;
        std::map<int, std::vector<Card>> cards;          // by pay platform id
        std::map<int, std::string> platformNames{};      // "paymentPlatform"'s name; none: null
        bool captcha = false;
        std::string captchaCode = "7364";
        struct Sms {
            std::map<int, std::string> kinds;  // carrier kind by 203 card id
            std::string unitName = "米诺币", text = "CZ", number = "10669588";
        };
        Sms sms{};
        // Hears each created order's coins (the local run credits the passport's balance).
        std::function<void(const std::string& passport, long long coins)> onPaid{};
        // Cards the card routes take once: number, password and (prepaid cards) the coins held.
        struct CardCode {
            std::string number, password;
            long long coins = 0;
        };
        std::vector<CardCode> phoneCards{}, prepaidCards{};
    };
    explicit TopUpScripts(Options options);
    ~TopUpScripts();
    TopUpScripts(const TopUpScripts&) = delete;
    TopUpScripts& operator=(const TopUpScripts&) = delete;
    void Serve(HttpPeer& http, const std::string& base = "");
    std::string CardsPath(int platform) const;
    std::string OrderPath() const;
    std::string PhoneCardPath() const;
    std::string PrepaidCardPath() const;
    // The prepaid-card service (its captcha image and "kmcard") below a base of its own.
    void ServePrepaid(HttpPeer& http, const std::string& base);
    std::string PointsPath() const;    // the amount query of the 203 cards
    std::string SmsOrderPath() const;
    static constexpr const char* kCaptchaPath = "/Captcha.jpg";
    // The coins the passport's created orders bought.
    long long ToppedUp(const std::string& passport) const;
    struct State;  // the routes' shared state (StoreScripts.cpp)

private:
    void ServeSms(HttpPeer& http, const std::string& base);
    std::shared_ptr<State> state_;
};

}  // namespace peers
