#pragma once
// Scripts of the game server for recharging, VIP gifts and purchases, sale boxes and sharing,
// answered from one state kept for the run (as ActivityScripts): tests put it on a peer with
// Script(), the local game server answers from the world file's state through Answers(). The
// server prices an order from its own catalogue by product number (the client's price is not
// read), keeps its own notification address and limits the share rewards to their states.
// An App Store receipt (0xA043) is read as the App Store stand-in writes it (sdk/LocalAppStore.h:
// the Base64 of a JSON object with "product_id", "quantity" and "transaction_id") and must name
// the request's product and transaction; its product, found by id in the server's catalogue and
// sold, credits its gold (none for a recharge box, whose items are not delivered) and its price
// (fractions kept: 0.99 counts as 0.99) times the quantity to the role, raises the VIP level to
// the highest whose charge is reached, and the server answers success with the transaction id,
// the role's currencies (0xA020, when the state can give them) and the recharge state (0xA582).
// A gold pack (Type 8) whose first-purchase offer is open (Tag2 1, its number not yet in
// `firstChargeSale`) brings its Num1 again, as its row promises ("额外赠送{Num1}"), once: the
// number joins `firstChargeSale`. The first credit makes the first-recharge gift claimable, the
// first binding report the phone-binding gift (in `gifts`, when set).
// A transaction credited before is answered success again and credits nothing;
// an unreadable receipt, another product or transaction, or a product not sold is refused.
// The first `receiptsLost` receipts are lost with the connection: the server closes it as each
// comes, unread and unanswered (a purchase paid for whose verification never came back).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "peers/ActivityScripts.h"
#include "peers/GamePeer.h"

namespace peers::recharge {

using activity::Answer;

struct ChargeBox {
    int32_t productNo = 0;
    std::string items;  // "count:item;count:item"
};
struct SaleBox {
    int32_t boxId = 0;
    std::string name;
    int32_t price = 0;
    int32_t left = 0;  // how many can still be bought
    std::string items;
};
// A VIP purchase row: bought so far and at most.
struct VipPurchase {
    int32_t no = 0;
    int32_t bought = 0;
    int32_t limit = 0;
};
// What the server answers an order of a channel that needs it first.
struct OrderAnswer {
    std::string orderId;         // the server's order number
    std::string channelOrder;    // the channel's order number ("vivo")
    std::string channelSign;     // the channel's signature ("vivo")
    std::string sign;            // the signature of a signed order ("meizu")
};

// A product of the server's catalogue, by its App Store id.
struct StoreProduct {
    std::string productId;
    int32_t productNo = 0;
    int32_t gold = 0;   // credited per unit ("Amount")
    double price = 0;   // the charge per unit ("Cash", fractions kept)
    uint8_t type = 0;   // "Type": 8 a gold pack
    uint8_t tag2 = 0;   // "Tag2": 1 the first-purchase offer of Num1 more gold
    int32_t num1 = 0;   // "Num1"
};

struct State {
    uint8_t vipLevel = 0;
    int32_t totalCharge = 0;  // the whole units charged, as the recharge list gives them
    int32_t chargeCents = 0;  // the hundredths charged beyond them (0 to 99)
    uint8_t cardType = 0;  // 0 offers products 1-3, 1 offers 4 and 5, 2 offers 6, 3 none
    bool extraBought = false;
    std::vector<int32_t> vipGiftsTaken;  // VIP levels whose gift was taken
    std::string firstChargeSale;         // product numbers joined by ","
    std::vector<ChargeBox> chargeBoxes;
    std::vector<int32_t> products;       // the product numbers the server sells
    OrderAnswer order;
    std::vector<SaleBox> saleBoxes;
    std::vector<VipPurchase> vipPurchases;
    uint8_t firstShare = 0, dailyShare = 0;  // 0 not earned, 1 claimable, 2 taken
    int32_t phoneBindings = 0;               // binding reports (45321) received; the first earns the reward
    std::vector<StoreProduct> storeProducts;  // what App Store receipts are priced from
    std::vector<int32_t> vipCharges;          // the charge VIP level i needs, at index i
    int64_t goldCredited = 0;                 // gold the receipts credited in this run
    std::vector<std::string> transactions;    // the App Store transactions credited
    int32_t receiptsLost = 0;                 // receipts still to be lost with the connection
    // The role's currencies with the credited gold (0xA020 after a credit); unset: not sent.
    std::function<std::shared_ptr<game::MessageBody>()> roleInfo;
    // The gifts a credit and a binding earn (the first-recharge and phone-binding states); unset
    // or gone: none. Not owned: the activity answers own it.
    std::weak_ptr<activity::State> gifts;
};

// The requests: 0xA581, 0xA585, 0xA041, 0xA043, 0xA045 (recharge), 0xA583, 0xA591, 0xA593
// (VIP), 0xA587, 0xA589 (sale boxes), 0xB111, 0xB113, 0xB115 (sharing) and the phone binding's
// report 45321 (head only, no reply).
std::vector<Answer> Answers(std::shared_ptr<State> state);
void Script(GamePeer& peer, std::shared_ptr<State> state);

}  // namespace peers::recharge
