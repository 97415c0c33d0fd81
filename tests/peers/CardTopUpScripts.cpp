/*
 * Registers handlers on an HTTP peer that answer card list, order and captcha requests from one
 * shared state. Each handler takes the state's lock, records the request, then picks the state's
 * scripted body or a default. The account and game ids are read once, at registration, because
 * they form the paths, so they must be set before that. The reply texts are read on each request
 * and may be changed later under the lock.
 */
#include "peers/CardTopUpScripts.h"

#include "peers/HttpPeer.h"
#include "platform/engine/PixelImage.h"

namespace peers::cardtopup {

namespace {

HttpPeer::Reply Json(std::string body) {
    HttpPeer::Reply reply;
    reply.body = std::move(body);
    reply.contentType = "application/json; charset=utf-8";
    return reply;
}

// If the image cannot be created the result is an empty string, so the captcha is still answered,
// with an empty body.
std::string Png() {
    std::optional<engine::PixelImage> image = engine::PixelImage::Create(60, 24, 0x3060c0ff);
    std::vector<uint8_t> bytes = image ? image->EncodePng() : std::vector<uint8_t>();
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

// Ids count up from 11 and MONEY is ten times the price: the 30 card is the third, so it has id 13
// and MONEY 300. The comma goes before each card but the first, which keeps the JSON valid.
std::string DefaultCards() {
    std::string cards;
    const int values[] = {10, 20, 30, 50, 100, 200, 300};
    int id = 11;
    for (int v : values) {
        if (!cards.empty()) cards += ",";
        cards += R"({"ID":)" + std::to_string(id++) + R"(,"PRICE":)" + std::to_string(v) + R"(,"MONEY":)" +
                 std::to_string(v * 10) + R"(,"CURRENCY_NAME":"岚币","CARD_NAME":"移动充值卡)" + std::to_string(v) +
                 R"(元","PLATMENT_ID":"181"})";
    }
    return R"({"code":1,"message":"ok","cards":[)" + cards + "]}";
}

// The handlers share ownership of the state, so it lives as long as they do. Do not call this
// while holding the state's lock: the mutex is not recursive.
void Serve(HttpPeer& http, std::shared_ptr<State> state) {
    std::string id, type, game;
    {
        std::lock_guard<std::mutex> hold(state->lock);
        id = state->accessId;
        type = state->accessType;
        game = state->gameId;
    }
    const std::string app = "/app/" + id + "/" + type + "/";
    // Makes one handler per order route, each with its own default. The order is recorded before
    // the reply is chosen, so one answered with a scripted failure is still listed.
    auto order = [state](std::string defaultReply) {
        return [state, defaultReply](const HttpPeer::Request& r) {
            std::lock_guard<std::mutex> hold(state->lock);
            state->orders.push_back({r.path, HttpPeer::FormFields(r.body)});
            return Json(state->orderReply.empty() ? defaultReply : state->orderReply);
        };
    };
    auto captcha = [state, id, type](const HttpPeer::Request& r) {
        std::lock_guard<std::mutex> hold(state->lock);
        state->captchas.push_back(r.query);
        HttpPeer::Reply reply;
        reply.body = state->captchaBody.empty() ? Png() : state->captchaBody;
        reply.contentType = "image/png";
        // With the default ids the header is named "show_302_6".
        if (!state->showHeader.empty()) reply.headers.emplace_back("show_" + id + "_" + type, state->showHeader);
        return reply;
    };
    // Both bases are served whatever the game id is. `app` starts and ends with a slash, giving
    // for example "/card36/app/302/6/phonecard".
    for (const std::string base : {"/card36", "/card"}) {
        http.OnRequest(base + "/m/ajax/cards/query/" + game + "/181", [state](const HttpPeer::Request& r) {
            std::lock_guard<std::mutex> hold(state->lock);
            state->lists.push_back(r.path);
            return Json(state->cardList.empty() ? DefaultCards() : state->cardList);
        });
        http.OnRequest(base + app + "phonecard",
                       order(R"({"msgcode":1,"message":"充值卡已提交，请稍候查收","paymentParams":{"msgcode":200}})"));
        http.OnRequest(base + app + "shenfsms/order/create", order(R"({"msgcode":1,"message":"短信订单已生成"})"));
        http.OnRequest(base + "/Captcha.jpg", captcha);
    }
    http.OnRequest(app + "kmcard", order(R"({"msgcode":1,"message":"充值成功"})"));
    http.OnRequest(app + "order/create", order(R"({"msgcode":1,"message":"订单已生成","orderNo":"T1"})"));
    http.OnRequest("/Captcha.jpg", captcha);
}

}  // namespace peers::cardtopup
