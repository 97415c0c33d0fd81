/*
 * Answers the store's HTTP requests on an HttpPeer: StoreScripts covers sign-in, coin balance and
 * deduction, TopUpScripts the card lists, orders, captchas and prepaid cards. Sign-in is a chain:
 * the passport request gives a session, login turns it into an identity, and the online, balance
 * and deduction requests accept that identity only together with its user id. Each class keeps one
 * state block under one mutex, shared by its handlers and its public methods. The two blocks are
 * separate: a top-up raises its own total and calls onPaid, and does not change the store coins
 * itself.
 */
#include "peers/StoreScripts.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "peers/HttpPeer.h"
#include "platform/engine/PixelImage.h"
#include "ui/StringUtils.h"

namespace peers {

struct StoreScripts::State {
    // Handlers hold this for their whole run and it is not recursive, so code that runs under it
    // must not call Coins, SetCoins or another method that locks.
    mutable std::mutex mutex;
    Options options;
    // Filled by the passport request and read by login; entries stay after use, so one session can
    // log in again and gets a new identity each time.
    std::map<std::string, std::string> passportSessions;  // session -> aid
    // Login and AddSession add entries and logout erases them; an identity is live exactly as long
    // as it has an entry here.
    std::map<std::string, std::string> identities;        // identity -> aid
    std::map<std::string, long long> coins;               // aid -> store coins
    std::string payStates;                                // the script's pay ways; empty: the default
    // One counter for sessions and identities, raised before use: a first sign-in gets a session
    // starting "ps1-" and its login an identity starting "id2-".
    int made = 0;
};

namespace {

// A missing parameter reads as an empty text, so the checks in the handlers treat missing and
// empty alike.
std::string Param(const HttpPeer::Request& r, const std::string& name) {
    auto it = r.params.find(name);
    return it == r.params.end() ? std::string() : it->second;
}

HttpPeer::Reply Json(const nlohmann::ordered_json& body) {
    return HttpPeer::Reply{200, body.dump(), "application/json;charset=UTF-8"};
}

// The passport request reports success as msgcode 1, while the answers built by Store and the
// other store requests use code 0 for it.
nlohmann::ordered_json Passport(int code, const char* message) {
    nlohmann::ordered_json j;
    j["msgcode"] = code;
    j["message"] = message;
    return j;
}

nlohmann::ordered_json Store(int code, const char* msg) {
    nlohmann::ordered_json j;
    j["code"] = code;
    j["msg"] = msg;
    return j;
}

// Upper- or lower-case hex of UTF-8 bytes back to the text; "" when it is no hex.
std::string FromHex(const std::string& hex) {
    if (hex.size() % 2) return {};
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        int v = 0;
        for (size_t k = 0; k < 2; ++k) {
            const char c = hex[i + k];
            // Each digit moves the one before it up four bits: "4A" gives 4, then 64 + 10 = 74,
            // the letter J. One bad character drops the whole text, not just its own byte.
            v <<= 4;
            if (c >= '0' && c <= '9') v |= c - '0';
            else if (c >= 'A' && c <= 'F') v |= c - 'A' + 10;
            else if (c >= 'a' && c <= 'f') v |= c - 'a' + 10;
            else return {};
        }
        out += static_cast<char>(v);
    }
    return out;
}

}  // namespace

StoreScripts::StoreScripts(Options options) : state_(std::make_shared<State>()) {
    state_->options = std::move(options);
}

long long StoreScripts::Coins(const std::string& aid) const {
    std::lock_guard lock(state_->mutex);
    auto it = state_->coins.find(aid);
    return it == state_->coins.end() ? 0 : it->second;
}

// Replaces the balance instead of adding to it; an aid that was never set counts as 0.
void StoreScripts::SetCoins(const std::string& aid, long long coins) {
    std::lock_guard lock(state_->mutex);
    state_->coins[aid] = coins;
}

// Kept as raw JSON text and pasted into the pay-way reply as it is; an empty text brings the
// default list back.
void StoreScripts::SetPayStates(std::string json) {
    std::lock_guard lock(state_->mutex);
    state_->payStates = std::move(json);
}

StoreScripts::~StoreScripts() = default;

// The literal parts are the same access values that the passport handler demands, so both places
// have to change together. The account goes in as the hex text received, not decoded, so even the
// case of its letters changes the digest, as does the order of the parts.
std::string StoreScripts::Signature(const std::string& accessPassword, const std::string& seed,
                                    const std::string& hexAccount, const std::string& pwd, const std::string& uuid) {
    return game::StringUtils::MD5("116" + accessPassword + "6" + hexAccount + pwd + uuid + "36" + "json" + seed);
}

// Makes an identity live without the passport and login requests; adding a known identity again
// moves it to the new aid.
void StoreScripts::AddSession(const std::string& identity, const std::string& aid) {
    std::lock_guard lock(state_->mutex);
    state_->identities[identity] = aid;
}

bool StoreScripts::SessionLive(const std::string& identity) const {
    std::lock_guard lock(state_->mutex);
    return state_->identities.count(identity) > 0;
}

void StoreScripts::Serve(HttpPeer& http, const std::string& base) {
    // The handlers capture this pointer and not `this`, so they keep the state alive even when the
    // StoreScripts object is destroyed before the peer.
    std::shared_ptr<State> state = state_;
    http.OnRequest(base + kAppKeyPath, [state](const HttpPeer::Request& r) {
        std::lock_guard lock(state->mutex);
        const Options& o = state->options;
        // With no key configured, any non-empty key passes; otherwise it has to be equal, and the
        // id below follows the same rule. The reply code is 0 either way: the verdict is in `val`,
        // "1" only when both pass.
        const bool key = o.appKey.empty() ? !Param(r, "appKey").empty() : Param(r, "appKey") == o.appKey;
        const bool id = o.appId.empty() ? !Param(r, "appId").empty() : Param(r, "appId") == o.appId;
        return Json({{"code", 0}, {"val", key && id ? "1" : "0"}});
    });
    http.OnRequest(base + kPassportPath, [state](const HttpPeer::Request& r) {
        std::lock_guard lock(state->mutex);
        const Options& o = state->options;
        const std::string hex = Param(r, "account"), pwd = Param(r, "pwd"), uuid = Param(r, "uuid");
        // These fields come before the account lookup, so a request with a wrong signature gets 4
        // whether or not the account exists.
        if (Param(r, "accessId") != "116" || Param(r, "accessType") != "6" || Param(r, "returnType") != "json" ||
            Param(r, "accessPasswd") != o.accessPassword || Param(r, "gameId") != "36" ||
            Param(r, "sVerifyStr") != Signature(o.accessPassword, o.accessSeed, hex, pwd, uuid))
            return Json(Passport(4, "接入参数错误"));
        const std::string name = FromHex(hex);
        for (const Account& a : o.accounts) {
            if (a.name != name) continue;
            // The request carries the MD5 of the password, compared as text, so its hex has to be
            // in the same case as StringUtils::MD5 gives. The first account of that name decides;
            // later ones are not tried.
            if (game::StringUtils::MD5(a.password) != pwd) return Json(Passport(3, "密码错误"));
            const std::string session = "ps" + std::to_string(++state->made) + "-" + a.aid;
            state->passportSessions[session] = a.aid;
            nlohmann::ordered_json j = Passport(1, "登录成功");
            j["sessionId"] = session;
            j["aid"] = a.aid;
            return Json(j);
        }
        return Json(Passport(2, "账号不存在"));
    });
    http.OnRequest(base + kLoginPath, [state](const HttpPeer::Request& r) {
        std::lock_guard lock(state->mutex);
        const Options& o = state->options;
        auto session = state->passportSessions.find(Param(r, "cSessionId"));
        // The session alone is not enough: the user id sent with it has to be the aid it was
        // issued for.
        if (session == state->passportSessions.end() || session->second != Param(r, "nUserId"))
            return Json(Store(1, "登录会话无效"));
        // An empty appId option switches this check off entirely, whereas the app key request
        // still wants some id.
        if (!o.appId.empty() && Param(r, "nAppId") != o.appId) return Json(Store(2, "应用不存在"));
        const std::string identity = "id" + std::to_string(++state->made) + "-" + session->second;
        state->identities[identity] = session->second;
        nlohmann::ordered_json j;
        j["code"] = 0;
        j["item"] = {{"cIdentity", identity}, {"nUserId", session->second}};
        return Json(j);
    });
    http.OnRequest(base + kOnlinePath, [state](const HttpPeer::Request& r) {
        std::lock_guard lock(state->mutex);
        // Here `cSessionId` carries the identity that login gave out, not the passport session
        // that login itself reads under the same parameter name.
        auto it = state->identities.find(Param(r, "cSessionId"));
        if (it == state->identities.end() || it->second != Param(r, "nUserId")) return Json(Store(1, "会话已失效"));
        return Json({{"code", 0}, {"val", it->first}});
    });
    http.OnRequest(base + kLogoutPath, [state](const HttpPeer::Request& r) {
        std::lock_guard lock(state->mutex);
        // Erasing an unknown identity does nothing, so a repeated logout also answers 0.
        state->identities.erase(Param(r, "cIdentity"));
        return Json({{"code", 0}});
    });
    // ---- the coin purchase and the pay-way list ----
    // The user id of a live identity that the request names with its user id, or "".
    auto liveUser = [state](const HttpPeer::Request& r) {
        // Takes no lock, because the balance and deduction handlers already hold it when they call
        // this; locking again here would deadlock.
        auto it = state->identities.find(Param(r, "cIdentity"));
        if (it == state->identities.end() || it->second != Param(r, "nUserId")) return std::string();
        const Options& o = state->options;
        if (!o.appId.empty() && Param(r, "nAppId") != o.appId) return std::string();
        return it->second;
    };
    http.OnRequest(base + kBalancePath, [state, liveUser](const HttpPeer::Request& r) {
        std::lock_guard lock(state->mutex);
        const std::string aid = liveUser(r);
        if (aid.empty()) return Json(Store(1, "会话已失效"));
        // The index operator opens a balance of 0 for an aid not seen before. The amount is sent
        // as text, not as a number.
        return Json({{"code", 0}, {"val", std::to_string(state->coins[aid])}});
    });
    http.OnRequest(base + kDeductPath, [state, liveUser](const HttpPeer::Request& r) {
        std::lock_guard lock(state->mutex);
        const std::string aid = liveUser(r);
        if (aid.empty()) return Json(Store(1, "会话已失效"));
        // A price of -1 marks an unusable amount. The conversion throws on text without a leading
        // number and on overflow, and `used` catches a tail: "12a" parses as 12 with two of three
        // characters used, so it becomes -1 as well.
        long long price = -1;
        const std::string money = Param(r, "iOrderMoney");
        try {
            size_t used = 0;
            price = std::stoll(money, &used);
            if (used != money.size()) price = -1;
        } catch (...) {
            price = -1;
        }
        if (price < 0 || Param(r, "cOrderNum").empty()) return Json(Store(3, "订单参数错误"));
        // A reference into the map, so the subtraction below changes the stored balance. A price
        // equal to the balance is accepted and leaves 0.
        long long& coins = state->coins[aid];
        if (price > coins) return Json(Store(2, "米诺币余额不足"));
        coins -= price;
        return Json(Store(0, "扣费成功"));
    });
    http.OnRequest(base + kPayPlatformPath, [state](const HttpPeer::Request&) {
        std::lock_guard lock(state->mutex);
        std::string ways = state->payStates;
        // The default list holds entries of uneven shape: the platform id as a number and as a
        // text, an `extra` in one entry only, and a last entry without id or image.
        if (ways.empty())
            ways = R"([{"platformId": 200, "name": "支付宝", "description": "支付宝客户端支付", "imageName": "pay_alipay"},)"
                   R"({"platformId": "198", "name": "银联", "description": "银行卡支付", "imageName": "pay_unionpay"},)"
                   R"({"platformId": 100, "name": "米诺币充值卡", "description": "充值卡支付", "imageName": "pay_card", "extra": "2"},)"
                   R"({"platformId": 181, "name": "手机充值卡", "description": "手机卡支付", "imageName": "pay_phone"},)"
                   R"({"name": "未知", "description": "没有编号"}])";
        // Joined as text and not built through Json, so the reply parses only if the script's pay
        // ways are valid JSON themselves.
        return HttpPeer::Reply{200, "{\"payStates\": " + ways + "}", "application/javascript"};
    });
}

// ---- top-ups ----

struct TopUpScripts::State {
    // Held by the path methods, ToppedUp and the handlers, and not recursive. onPaid runs under it
    // too, so the callback must not call back into those methods.
    mutable std::mutex mutex;
    Options options;
    // The account ids under which the captcha image was fetched; CaptchaWrong looks them up, and
    // they stay valid after an order.
    std::set<std::string> shownCaptchas;
    // Grows with each credited top-up and is never lowered here; it is the total, not a balance to
    // spend from.
    std::map<std::string, long long> toppedUp;  // passport -> coins
    // The prefix keeps the two kinds apart, so a phone card and a prepaid card with the same
    // number do not use each other up.
    std::set<std::string> usedCards;            // "phone:<number>", "prepaid:<number>"
    // One counter for the TU, SM and PC order numbers, raised before use, so the first order of
    // either kind ends in 100001 and the next in 100002.
    int orders = 0;
};

namespace {

// The captcha image the peer shows: the code's digits, dark on a light ground, each drawn from a
// 3 x 5 cell pattern at 6 pixels a cell (a character other than a digit leaves its place blank),
// so a player reads the code the service checks.
std::string CaptchaImage(const std::string& code) {
    static const char* const kDigits[10][5] = {
        {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"}, {"###", "..#", "###", "#..", "###"},
        {"###", "..#", "###", "..#", "###"}, {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
        {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."}, {"###", "#.#", "###", "#.#", "###"},
        {"###", "#.#", "###", "..#", "###"}};
    constexpr int kCell = 6, kGap = 8, kMargin = 10;
    // A digit takes 18 pixels and a gap of 8, and the gap after the last one is taken off again:
    // four digits give 20 + 4 * 26 - 8 = 116 pixels.
    const int width = std::max<int>(1, 2 * kMargin + static_cast<int>(code.size()) * (3 * kCell + kGap) - kGap);
    std::optional<engine::PixelImage> image = engine::PixelImage::Create(width, 2 * kMargin + 5 * kCell, 0xE8E4D8FF);
    // When no image can be made, the captcha reply goes out with an empty body.
    if (!image) return {};
    for (size_t i = 0; i < code.size(); ++i) {
        if (code[i] < '0' || code[i] > '9') continue;
        const int left = kMargin + static_cast<int>(i) * (3 * kCell + kGap);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                if (kDigits[code[i] - '0'][row][col] != '#') continue;
                // Each marked cell becomes a block of 6 by 6 pixels: row 1, column 2 of the first
                // digit starts at x = 10 + 12 = 22 and y = 10 + 6 = 16.
                for (int y = 0; y < kCell; ++y)
                    for (int x = 0; x < kCell; ++x)
                        image->Set(left + col * kCell + x, kMargin + row * kCell + y, 0x30343CFF);
            }
    }
    const std::vector<uint8_t> png = image->EncodePng();
    return std::string(png.begin(), png.end());
}

// The key of the card list in which a phone card request looks up its value; the default pay ways
// list the same platform id.
constexpr int kPhoneCardPlatform = 181;

// The two-entry answer of an order: its code under `key` (the orders' "msgcode"; the SMS
// order's "code") and the message.
nlohmann::ordered_json CodeAndMessage(int code, const std::string& message, const char* key = "msgcode") {
    nlohmann::ordered_json j;
    j[key] = code;
    j["message"] = message;
    return j;
}

// A positive whole amount of at most six digits; 0 when the text is none.
long long Amount(const std::string& text) {
    // Six digits keep the value below a million, so the sum cannot overflow. Signs, spaces and
    // decimal points are refused; "012" gives 12, and "000" gives 0, which the order handler
    // rejects like a bad text.
    if (text.empty() || text.size() > 6) return 0;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

TopUpScripts::TopUpScripts(Options options) : state_(std::make_shared<State>()) {
    state_->options = std::move(options);
}

TopUpScripts::~TopUpScripts() = default;

std::string TopUpScripts::CardsPath(int platform) const {
    std::lock_guard lock(state_->mutex);
    return "/m/ajax/cards/query/" + state_->options.gameId + "/" + std::to_string(platform);
}

std::string TopUpScripts::OrderPath() const {
    std::lock_guard lock(state_->mutex);
    return "/app/" + state_->options.accessId + "/" + state_->options.accessType + "/order/create";
}

std::string TopUpScripts::PointsPath() const {
    std::lock_guard lock(state_->mutex);
    // Ids are joined in list order: cards 5, 6 and 7 end the path in "5_6_7". The path depends on
    // the configured cards, so a client needs the same list to reach it.
    std::string ids;
    auto it = state_->options.cards.find(203);
    if (it != state_->options.cards.end()) {
        for (const Card& c : it->second) {
            if (!ids.empty()) ids += "_";
            ids += std::to_string(c.id);
        }
    }
    return "/app/point/query/" + ids;
}

std::string TopUpScripts::SmsOrderPath() const {
    std::lock_guard lock(state_->mutex);
    return "/app/" + state_->options.accessId + "/" + state_->options.accessType + "/shenfsms/order/create";
}

long long TopUpScripts::ToppedUp(const std::string& passport) const {
    std::lock_guard lock(state_->mutex);
    auto it = state_->toppedUp.find(passport);
    return it == state_->toppedUp.end() ? 0 : it->second;
}

std::string TopUpScripts::PhoneCardPath() const {
    std::lock_guard lock(state_->mutex);
    return "/app/" + state_->options.accessId + "/" + state_->options.accessType + "/phonecard";
}

std::string TopUpScripts::PrepaidCardPath() const {
    std::lock_guard lock(state_->mutex);
    return "/app/" + state_->options.accessId + "/" + state_->options.accessType + "/kmcard";
}

namespace {

// Declared here because the Serve methods below use them before their bodies appear; the unnamed
// namespace reopened further down is the same one, so these are the same functions.
HttpPeer::Reply CaptchaReply(TopUpScripts::State& state, const HttpPeer::Request& r);
bool CaptchaWrong(const TopUpScripts::State& state, const HttpPeer::Request& r);
HttpPeer::Reply PhoneCardReply(TopUpScripts::State& state, const HttpPeer::Request& r);
HttpPeer::Reply PrepaidCardReply(TopUpScripts::State& state, const HttpPeer::Request& r);

}  // namespace

// Can be used alone for a peer that needs just the captcha and the prepaid cards. Serve calls it
// as well, so one of the two is enough for a peer and base path.
void TopUpScripts::ServePrepaid(HttpPeer& http, const std::string& base) {
    std::shared_ptr<State> state = state_;
    http.OnRequest(base + kCaptchaPath, [state](const HttpPeer::Request& r) { return CaptchaReply(*state, r); });
    http.OnRequest(base + PrepaidCardPath(), [state](const HttpPeer::Request& r) { return PrepaidCardReply(*state, r); });
}

void TopUpScripts::Serve(HttpPeer& http, const std::string& base) {
    std::shared_ptr<State> state = state_;
    std::vector<int> platforms;
    // Read without the lock, as CardsPath and the other path methods take it themselves; holding
    // it across the registration would deadlock.
    for (const auto& [platform, cards] : state->options.cards) platforms.push_back(platform);
    for (int platform : platforms) {
        http.OnRequest(base + CardsPath(platform), [state, platform](const HttpPeer::Request&) {
            std::lock_guard lock(state->mutex);
            nlohmann::ordered_json j;
            // Top-up replies report success as 1, unlike the store replies above with their 0.
            j["code"] = 1;
            j["message"] = "成功";
            j["cards"] = nlohmann::ordered_json::array();
            for (const Card& c : state->options.cards[platform])
                j["cards"].push_back({{"ID", c.id}, {"PRICE", c.price}, {"MONEY", c.money},
                                      {"CURRENCY_NAME", c.currencyName}, {"CARD_NAME", c.cardName},
                                      {"PLATMENT_ID", c.paymentId}});
            return Json(j);
        });
    }
    http.OnRequest(base + OrderPath(), [state](const HttpPeer::Request& r) {
        std::lock_guard lock(state->mutex);
        const Options& o = state->options;
        // Tested before the card and the amount, so a wrong captcha answers 3 whatever else the
        // request holds and uses up no order number.
        if (CaptchaWrong(*state, r)) return Json(CodeAndMessage(3, "验证码错误"));
        const std::string cardId = Param(r, "cardTypeId");
        for (const auto& [platform, cards] : o.cards) {
            for (const Card& c : cards) {
                // Compared as text, so a parameter that is no number just matches no card. The
                // search runs over all platforms, and the first card with the id decides which
                // platform the order belongs to.
                if (std::to_string(c.id) != cardId) continue;
                const long long units = Amount(Param(r, "amount"));
                // Only a card worth a single coin can be ordered in quantity: with money 1, an
                // amount of 50 gives 50 coins at 50 times the price, while a card of 100 coins is
                // accepted with amount 1 alone.
                if (units <= 0 || (units > 1 && c.money != 1)) return Json(CodeAndMessage(2, "金额错误"));
                const long long coins = static_cast<long long>(c.money) * units;
                const double price = c.price * static_cast<double>(units);
                const std::string no = "TU" + std::to_string(100000 + ++state->orders);
                char fee[32];
                // The payment text needs a fixed two decimals, so 9.9 is written "9.90"; the card
                // entry further down sends the price as a plain number.
                std::snprintf(fee, sizeof fee, "%.2f", price);
                nlohmann::ordered_json j;
                j["msgcode"] = 1;
                j["message"] = "下单成功";
                j["orderNo"] = no;
                // Both payment texts go out whatever the platform is; they carry the same order
                // number, and the fee stands in the first one only.
                j["paymentParams"] = {{"source", "partner=\"local\"&out_trade_no=\"" + no + "\"&total_fee=\"" + fee + "\""},
                                      {"unionMobilePayImprestSubmit", "<upomp><orderNo>" + no + "</orderNo></upomp>"}};
                // A platform without a configured name still gets the entry, as null.
                auto name = o.platformNames.find(platform);
                if (name != o.platformNames.end()) j["paymentPlatform"] = {{"name", name->second}};
                else j["paymentPlatform"] = nullptr;
                j["cardType"] = {{"name", c.cardName}, {"point", coins}, {"price", price}};
                j["passport"] = {{"account", Param(r, "passport")}};
                // The order counts as paid as soon as it is created: the total rises and onPaid
                // runs before the reply goes out, with no later payment step.
                state->toppedUp[Param(r, "passport")] += coins;
                if (o.onPaid) o.onPaid(Param(r, "passport"), coins);
                return Json(j);
            }
        }
        return Json(CodeAndMessage(2, "卡类型不存在"));
    });
    http.OnRequest(base + PhoneCardPath(), [state](const HttpPeer::Request& r) { return PhoneCardReply(*state, r); });
    ServePrepaid(http, base);
    ServeSms(http, base);
}

void TopUpScripts::ServeSms(HttpPeer& http, const std::string& base) {
    std::shared_ptr<State> state = state_;
    // Without cards for platform 203 neither SMS path is registered. The handlers below rely on
    // that, since `at(203)` throws when the entry is absent.
    if (!state->options.cards.count(203)) return;
    http.OnRequest(base + PointsPath(), [state](const HttpPeer::Request&) {
        std::lock_guard lock(state->mutex);
        const Options& o = state->options;
        nlohmann::ordered_json j;
        j["result"] = 1;
        j["card"] = nlohmann::ordered_json::array();
        for (const Card& c : o.cards.at(203)) {
            auto kind = o.sms.kinds.find(c.id);
            nlohmann::ordered_json amount{{"id", c.id}, {"price", c.price}, {"point", c.money},
                                          {"properties", kind == o.sms.kinds.end() ? "" : kind->second}};
            // Each card goes out as an array of two objects, the amount first and the unit name
            // second, so the position tells them apart.
            j["card"].push_back(nlohmann::ordered_json::array({amount, {{"unitName", o.sms.unitName}}}));
        }
        return Json(j);
    });
    http.OnRequest(base + SmsOrderPath(), [state](const HttpPeer::Request& r) {
        std::lock_guard lock(state->mutex);
        const Options& o = state->options;
        if (CaptchaWrong(*state, r)) return Json(CodeAndMessage(3, "验证码错误", "code"));
        for (const Card& c : o.cards.at(203)) {
            if (std::to_string(c.id) != Param(r, "cardTypeId")) continue;
            const std::string no = "SM" + std::to_string(100000 + ++state->orders);
            nlohmann::ordered_json j;
            // Success is sent under both names, while the refusals of this request carry `code`
            // alone.
            j["code"] = 1;
            j["msgcode"] = 1;
            // The order number stands between the configured text and the destination, with a
            // comma before the latter. Nothing is credited by this request: unlike a card order it
            // leaves the total alone and does not call onPaid.
            j["message"] = o.sms.text + no + "," + o.sms.number;
            j["orderNo"] = no;
            return Json(j);
        }
        return Json(CodeAndMessage(2, "卡类型不存在", "code"));
    });
}

namespace {

HttpPeer::Reply CaptchaReply(TopUpScripts::State& state, const HttpPeer::Request& r) {
    std::lock_guard lock(state.mutex);
    // Orders have to send this same value back as `random`; that is how the check knows the image
    // was fetched for them.
    state.shownCaptchas.insert(Param(r, "accountid"));
    HttpPeer::Reply reply{200, CaptchaImage(state.options.captchaCode), "image/png"};
    // With the captcha switched off, a header tells the client so, and its name is built from the
    // request: asid 7 and asty 2 give "show_7_2" with the value "1". The image is sent in both
    // cases.
    if (!state.options.captcha)
        reply.headers.push_back({"show_" + Param(r, "asid") + "_" + Param(r, "asty"), "1"});
    return reply;
}

// Under the state's lock.
bool CaptchaWrong(const TopUpScripts::State& state, const HttpPeer::Request& r) {
    // With the option off no request is ever wrong. With it on, both parts have to hold: an image
    // fetched under this `random`, and the configured code, which is the same for everyone.
    return state.options.captcha &&
           (!state.shownCaptchas.count(Param(r, "random")) || Param(r, "captchaValue") != state.options.captchaCode);
}

// Runs under the lock its callers hold. Coins add up per passport, and onPaid may be left unset.
void Credit(TopUpScripts::State& state, const std::string& passport, long long coins) {
    state.toppedUp[passport] += coins;
    if (state.options.onPaid) state.options.onPaid(passport, coins);
}

HttpPeer::Reply PhoneCardReply(TopUpScripts::State& state, const HttpPeer::Request& r) {
    std::lock_guard lock(state.mutex);
    if (CaptchaWrong(state, r)) return Json(CodeAndMessage(3, "验证码错误"));
    const TopUpScripts::Card* value = nullptr;
    // The index operator gives an empty list when the platform has no cards, so such a request
    // ends in the unknown card type below. The loop does not stop at a match, so the last of equal
    // ids counts.
    for (const TopUpScripts::Card& c : state.options.cards[kPhoneCardPlatform])
        if (std::to_string(c.id) == Param(r, "cardTypeId")) value = &c;
    if (!value) return Json(CodeAndMessage(2, "卡类型不存在"));
    const std::string number = Param(r, "cardNo");
    bool taken = false;
    for (const auto& card : state.options.phoneCards)
        if (card.number == number && card.password == Param(r, "cardPassword") && !state.usedCards.count("phone:" + number))
            taken = true;
    nlohmann::ordered_json j;
    // Stays 1 for a refused card too, which also gets an order number: the outcome is in the inner
    // msgcode, 200 for a card taken and 301 for one that is unknown, used or sent with a wrong
    // password.
    j["msgcode"] = 1;
    j["message"] = taken ? "充值卡已提交，充值成功" : "充值卡无效";
    j["orderNo"] = "PC" + std::to_string(100000 + ++state.orders);
    j["paymentParams"] = {{"msgcode", taken ? 200 : 301}};
    if (taken) {
        state.usedCards.insert("phone:" + number);
        // The coins come from the card type the player chose, not from the phone card entry.
        Credit(state, Param(r, "passport"), static_cast<long long>(value->money));
    }
    return Json(j);
}

HttpPeer::Reply PrepaidCardReply(TopUpScripts::State& state, const HttpPeer::Request& r) {
    std::lock_guard lock(state.mutex);
    if (CaptchaWrong(state, r)) return Json(CodeAndMessage(3, "验证码错误"));
    const std::string number = Param(r, "cardNo");
    for (const auto& card : state.options.prepaidCards) {
        if (card.number != number || card.password != Param(r, "cardPassword")) continue;
        // Reached only when number and password both match, so a used card sent with a wrong
        // password answers 2 and not 4.
        if (state.usedCards.count("prepaid:" + number)) return Json(CodeAndMessage(4, "该卡已使用"));
        // Marked under the same lock as the test above, so of two requests for one card just the
        // first is credited.
        state.usedCards.insert("prepaid:" + number);
        Credit(state, Param(r, "passport"), card.coins);
        return Json(CodeAndMessage(1, "充值成功，获得" + std::to_string(card.coins) + "米诺币"));
    }
    return Json(CodeAndMessage(2, "卡号或密码错误"));
}

}  // namespace

}  // namespace peers
