#pragma once
// The publisher's top-up service as the pop-up SDK's card screens meet it, on an HttpPeer:
// below each card base ("/card36" for game 36, "/card" for the others) the card list
// "/m/ajax/cards/query/<game>/181", the phone-card order "/app/<id>/<type>/phonecard", the SMS
// order "/app/<id>/<type>/shenfsms/order/create" and the captcha "/Captcha.jpg"; on the top-up
// host "/app/<id>/<type>/kmcard", "/app/<id>/<type>/order/create" and "/Captcha.jpg" (the
// captcha host). The captcha answers a small PNG (or `captchaBody` when set) with the header
// "show_<id>_<type>" set to `showHeader` (none when empty). Orders get `orderReply` when set,
// else a default per kind. Thread-safe (the peer's threads).
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace peers {

class HttpPeer;

namespace cardtopup {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Order {
    std::string path;
    Fields fields;  // in posted order
};

struct State {
    std::string accessId = "302", accessType = "6", gameId = "1001";
    std::string cardList;     // the card list's body; "" the default seven cards
    std::string orderReply;   // "" the kind's default
    std::string showHeader;   // "" no header
    std::string captchaBody;  // "" a PNG
    std::vector<Order> orders;
    std::vector<std::string> captchas;  // each captcha request's query
    std::vector<std::string> lists;     // each card list's path
    std::mutex lock;
};

// Seven cards: 10, 20, 30, 50, 100, 200 and 300 yuan; the first costs 10.
std::string DefaultCards();
void Serve(HttpPeer& http, std::shared_ptr<State> state);

}  // namespace cardtopup
}  // namespace peers
