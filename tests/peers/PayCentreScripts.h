#pragma once
// The publisher's payment services as the pop-up SDK's payment centre meets them, on an
// HttpPeer: the pay-platform document "/imprest/mobile3/payment-platform-ios-1.0.js"
// (`document`), the order API "/api/payment/json" and the address look-up "/popup/myip"
// (`address`). An order whose "sign" does not check against `seed` is refused with a message
// and no data; a good one gets `reply` when set, else the payment data of its platform: 601 a
// page under "/pay/page" with the order's number, amount and a note ("a b/c") as parameters,
// 600 an order string, 603 a bank-card order text. Thread-safe (the peer's threads).
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace peers {

class HttpPeer;

namespace paycentre {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct State {
    std::string seed = "localpopupseed16";
    std::string document;
    std::string reply;                // the order reply's body; "" builds one
    std::string address = "203.0.113.7";
    std::vector<Fields> orders;       // every order received, fields in posted order
    int refused = 0;                  // orders whose signature did not check
    std::mutex lock;
};

// The document a game "1001" sees with 600, 601 and 603 enabled.
std::string DefaultDocument();
void Serve(HttpPeer& http, std::shared_ptr<State> state, const std::string& prefix = "");

}  // namespace paycentre
}  // namespace peers
