/*
 * Plays the game server's side of recharging, VIP gifts and purchases, sale boxes, sharing and
 * phone binding. Answers builds a list of request handlers that all hold the same State, so what
 * one request changes, later replies show; Script registers them on a peer. The App Store purchase
 * has the longest path: it checks the receipt, credits gold, adds to the total charge, may raise
 * the VIP level, then pushes the new figures after its reply. Most other handlers check the
 * request against the State, change at most one entry and answer.
 */
#include "peers/RechargeScripts.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "net/records/RechargeRecords.h"
#include "net/records/SaleShareRecords.h"

namespace peers::recharge {

namespace {

using game::MessageBody;
using Replies = std::vector<GamePeer::Outgoing>;
using activity::Head;
using activity::Result;
using activity::With;

// The form the client gets for taken gifts: {1, 3} becomes "1,3" and an empty vector "".
std::string Joined(const std::vector<int32_t>& numbers) {
    std::string out;
    for (int32_t n : numbers) {
        if (!out.empty()) out += ",";
        out += std::to_string(n);
    }
    return out;
}

// Whether `number` is one of the ","-joined numbers of `list`.
bool Listed(const std::string& list, const std::string& number) {
    // The commas around both sides make whole numbers match: "1" is not found in "11,21", because
    // ",11,21," has no ",1,".
    return ("," + list + ",").find("," + number + ",") != std::string::npos;
}

// Compares as text, since some requests carry the product as a string; "07" does not match product
// 7.
bool Sells(const State& s, const std::string& productNo) {
    return std::any_of(s.products.begin(), s.products.end(), [&](int32_t n) { return std::to_string(n) == productNo; });
}

// Standard Base64 with its padding; nullopt for anything else.
std::optional<std::string> FromBase64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    // Yields -1 outside the alphabet, "=" included, so padding anywhere but at the end fails the
    // whole text.
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding is looked for in the last group alone, two characters at most. "TWE=" has pad 1:
        // its bits are 0x4D6100, of which the first two bytes, "Ma", are written.
        const size_t pad = last ? (text[i + 3] == '=' ? (text[i + 2] == '=' ? 2 : 1) : 0) : 0;
        uint32_t bits = 0;
        for (size_t k = 0; k < 4; ++k) {
            // Padded places count as zero bits, so the shifts stay the same for a short group.
            const int v = k >= 4 - pad ? 0 : value(text[i + k]);
            if (v < 0) return std::nullopt;
            bits = bits << 6 | static_cast<uint32_t>(v);
        }
        out += static_cast<char>(bits >> 16);
        if (pad < 2) out += static_cast<char>(bits >> 8 & 0xFF);
        if (pad < 1) out += static_cast<char>(bits & 0xFF);
    }
    return out;
}

// The units a receipt pays for: its product and transaction must be the request's.
std::optional<int32_t> ReceiptUnits(const game::AppStoreRechargeReq& req) {
    const std::optional<std::string> json = FromBase64(req.getTransactionData());
    if (!json) return std::nullopt;
    // Parsing without exceptions turns broken JSON into a value that is not an object, refused on
    // the next line.
    const auto doc = nlohmann::json::parse(*json, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    const auto text = [&](const char* key) {
        const auto it = doc.find(key);
        return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const auto units = doc.find("quantity");
    // A missing text reads as "", so the empty transaction id is refused on its own; otherwise it
    // would equal a receipt that has none. The end test must stay before the dereferences of
    // units. The quantity has to be an integer from 1 to 1000: "2" and 2.0 are both refused.
    if (text("product_id") != req.getPid() || req.getTransactionIdentifier().empty() ||
        text("transaction_id") != req.getTransactionIdentifier() || units == doc.end() ||
        !units->is_number_integer() || *units < 1 || *units > 1000)
        return std::nullopt;
    return units->get<int32_t>();
}

}  // namespace

std::vector<Answer> Answers(std::shared_ptr<State> state) {
    // The handlers below copy this pointer, not the State, so they all work on one object.
    auto s = std::move(state);
    std::vector<Answer> out;
    // ---- recharge ----
    auto paymentList = [s] {
        // Built afresh on each call from the current State, because it answers 0xA581 and also
        // follows a purchase.
        auto r = Result<game::QueryVipShopResp>(true);
        r->setCardType(s->cardType);
        r->setIsBuyExtra(s->extraBought ? 1 : 0);
        r->setVipLv(s->vipLevel);
        r->setTotalCharge(s->totalCharge);
        r->setGetVipGiftStr(Joined(s->vipGiftsTaken));
        r->setFirstChargeSaleNoStr(s->firstChargeSale);
        game::RecordList<game::ChargeBoxRe> boxes;
        for (const ChargeBox& b : s->chargeBoxes) {
            auto x = std::make_shared<game::ChargeBoxRe>();
            x->setChargeBoxNo(b.productNo);
            x->setSellItemStr(b.items);
            boxes.push_back(x);
        }
        r->setCount(static_cast<int32_t>(boxes.size()));
        r->setBoxList(std::move(boxes));
        return r;
    };
    out.push_back(Head(0xA581, [paymentList] { return Replies{{0xA582, paymentList()}}; }));
    out.push_back(With<game::PayBeforeCheckReq>(0xA585, [s](const game::PayBeforeCheckReq& req) {
        // A check and nothing more: no order is recorded, and the item id is echoed on refusal
        // too.
        auto r = Result<game::PayBeforeCheckResp>(Sells(*s, std::to_string(req.getItemId())));
        r->setItemId(req.getItemId());
        return Replies{{0xA586, r}};
    }));
    out.push_back(With<game::SaveChargeOrderReq>(0xA041, [s](const game::SaveChargeOrderReq& req) {
        const bool ok = Sells(*s, req.getItemId()) && !req.getOrderStr().empty();
        auto r = Result<game::SaveChargeOrderResp>(ok);
        r->setItemId(req.getItemId());
        // The order id and channel fields are filled in for a good order only; they come from the
        // State, not from the request.
        if (ok) {
            r->setOrderIdStr(s->order.orderId);
            r->setVivoOrder(s->order.channelOrder);
            r->setVivoSignature(s->order.channelSign);
        }
        return Replies{{0xA042, r}};
    }));
    out.push_back(With<game::AppStoreRechargeReq>(0xA043, [s, paymentList](const game::AppStoreRechargeReq& req) {
        // Loses that many receipts before answering one. Nothing is credited on the way, so the
        // same receipt can be sent again and still count.
        if (s->receiptsLost > 0) {
            --s->receiptsLost;
            GamePeer::Outgoing lost;  // nothing written: the connection closes
            lost.drop = true;
            return Replies{lost};
        }
        const std::optional<int32_t> units = ReceiptUnits(req);
        const auto product = std::find_if(s->storeProducts.begin(), s->storeProducts.end(),
                                          [&](const StoreProduct& p) { return p.productId == req.getPid(); });
        // The order matters: product may be dereferenced only once it is known not to be the end.
        const bool ok = units && product != s->storeProducts.end() && Sells(*s, std::to_string(product->productNo));
        auto r = Result<game::AppStoreRechargeResp>(ok);
        if (!ok) return Replies{{0xA044, r}};
        r->setAppOrderId(req.getTransactionIdentifier());
        // A transaction already recorded is answered as good, with its id, but credits nothing and
        // pushes nothing, so a repeated receipt pays once.
        if (std::find(s->transactions.begin(), s->transactions.end(), req.getTransactionIdentifier()) !=
            s->transactions.end())
            return Replies{{0xA044, r}};
        s->transactions.push_back(req.getTransactionIdentifier());
        // A recharge box brings its items, not gold.
        const bool box = std::any_of(s->chargeBoxes.begin(), s->chargeBoxes.end(),
                                     [&](const ChargeBox& b) { return b.productNo == product->productNo; });
        // Widened to 64 bits before multiplying, so a large pack times many units does not
        // overflow 32.
        if (!box) s->goldCredited += int64_t{product->gold} * *units;
        // The first-purchase offer of a gold pack: Num1 more, once.
        const std::string no = std::to_string(product->productNo);
        if (!box && product->type == 8 && product->tag2 == 1 && !Listed(s->firstChargeSale, no)) {
            // Added once per purchase, not per unit. With gold 60, num1 30 and two units the first
            // purchase credits 120 + 30 = 150; the next gives 120, as the product is then in
            // firstChargeSale.
            s->goldCredited += product->num1;
            s->firstChargeSale += (s->firstChargeSale.empty() ? "" : ",") + no;
        }
        // Works in cents so that fractions of earlier purchases are not lost. From a total of 10
        // and 50 cents, two units at 0.99 give 1000 + 50 + 198 = 1248, stored as 12 and 48.
        // Rounding is needed because a price times 100 may fall just below the whole cent.
        const int64_t cents = int64_t{s->totalCharge} * 100 + s->chargeCents + std::llround(product->price * 100) * *units;
        // Capped, since the total is kept in 32 bits.
        s->totalCharge = static_cast<int32_t>(std::min<int64_t>(cents / 100, INT32_MAX));
        s->chargeCents = static_cast<int32_t>(cents % 100);
        // The gift state is held weakly and may be gone. Moving from 0 alone leaves a gift that is
        // already further on untouched.
        if (const auto gifts = s->gifts.lock(); gifts && gifts->firstCharge == 0) gifts->firstCharge = 1;
        // Must follow the new total. The index is the level, so one purchase can climb several:
        // with charges {0, 6, 30, 98} and a total of 40, level 0 becomes 2. The level never drops
        // here, and 255 is the most its byte holds.
        for (size_t level = s->vipLevel + 1u; level < s->vipCharges.size() && level <= 255; ++level)
            if (s->vipCharges[level] <= s->totalCharge) s->vipLevel = static_cast<uint8_t>(level);
        // The answer to the request goes first, then the pushes. Role info is left out when there
        // is no callback or it returns null.
        Replies replies{{0xA044, r}};
        if (s->roleInfo)
            if (auto info = s->roleInfo()) replies.push_back({0xA020, info});
        // Called after all the changes above, so the list carries the new total, VIP level and
        // first-purchase offers.
        replies.push_back({0xA582, paymentList()});
        return replies;
    }));
    out.push_back(With<game::ChargeSignReq>(0xA045, [s](const game::ChargeSignReq& req) {
        const bool ok = Sells(*s, req.getProductId()) && !req.getOrderId().empty();
        auto r = Result<game::ChargeSignResp>(ok);
        r->setOrderId(req.getOrderId());
        r->setProductId(req.getProductId());
        // The signature is set only for a product on sale with an order id; both ids are echoed
        // either way.
        if (ok) r->setSign(s->order.sign);
        return Replies{{0xA046, r}};
    }));
    // ---- VIP gifts and purchases ----
    out.push_back(With<game::GetVipAwardReq>(0xA583, [s](const game::GetVipAwardReq& req) {
        const int32_t level = req.getVipNo();
        // Any level from 0 up to the current one can be taken, in any order, but once each.
        const bool ok = level >= 0 && level <= s->vipLevel &&
                        std::find(s->vipGiftsTaken.begin(), s->vipGiftsTaken.end(), level) == s->vipGiftsTaken.end();
        if (ok) s->vipGiftsTaken.push_back(level);
        auto r = Result<game::GetVipAwardResp>(ok);
        r->setVipNo(level);
        return Replies{{0xA584, r}};
    }));
    out.push_back(Head(0xA591, [s] {
        auto r = Result<game::QueryVipBuyResp>(true);
        game::RecordList<game::QueryVipBuyRe> list;
        for (const VipPurchase& p : s->vipPurchases) {
            auto x = std::make_shared<game::QueryVipBuyRe>();
            x->setNo(p.no);
            x->setBuyNum(p.bought);
            list.push_back(x);
        }
        r->setCount(static_cast<int32_t>(list.size()));
        r->setQueryList(std::move(list));
        return Replies{{0xA592, r}};
    }));
    out.push_back(With<game::BuyVipLvAwardReq>(0xA593, [s](const game::BuyVipLvAwardReq& req) {
        auto it = std::find_if(s->vipPurchases.begin(), s->vipPurchases.end(), [&](const VipPurchase& p) { return p.no == req.getNo(); });
        // The limit covers all purchases together: with limit 5 and 3 bought, 2 more pass and 3
        // are refused whole.
        const bool ok = it != s->vipPurchases.end() && req.getNum() > 0 && it->bought + req.getNum() <= it->limit;
        if (ok) it->bought += req.getNum();
        auto r = Result<game::BuyVipLvAwardResp>(ok);
        r->setNo(req.getNo());
        // A refusal reports the count as it stands, or 0 for an unknown number.
        r->setBuyNum(it != s->vipPurchases.end() ? it->bought : 0);
        return Replies{{0xA594, r}};
    }));
    // ---- sale boxes ----
    out.push_back(Head(0xA587, [s] {
        auto r = Result<game::QuerySaleBoxResp>(true);
        game::RecordList<game::QuerySaleBoxRe> list;
        for (const SaleBox& b : s->saleBoxes) {
            auto x = std::make_shared<game::QuerySaleBoxRe>();
            x->setBoxId(b.boxId);
            x->setBoxName(b.name);
            x->setCostPrice(b.price);
            x->setItemSaleNum(b.left);
            x->setItemStr(b.items);
            list.push_back(x);
        }
        r->setCount(static_cast<int32_t>(list.size()));
        r->setQueryList(std::move(list));
        return Replies{{0xA588, r}};
    }));
    out.push_back(With<game::BuySaleBoxReq>(0xA589, [s](const game::BuySaleBoxReq& req) {
        auto it = std::find_if(s->saleBoxes.begin(), s->saleBoxes.end(), [&](const SaleBox& b) { return b.boxId == req.getBoxId(); });
        // One box per request, and none when the stock is at 0, so the stock never goes negative.
        const bool ok = it != s->saleBoxes.end() && it->left > 0;
        if (ok) --it->left;
        auto r = Result<game::BuySaleBoxResp>(ok);
        r->setBoxId(req.getBoxId());
        r->setRemainBoxNum(it != s->saleBoxes.end() ? it->left : 0);
        // The message numbers run on in decimal digits, so this reply is not the request's number
        // plus one.
        return Replies{{0xA590, r}};
    }));
    // ---- sharing ----
    out.push_back(Head(0xB111, [s] {
        auto r = Result<game::QueryWeiXinResp>(true);
        r->setFirstFlag(s->firstShare);
        r->setDailyFlag(s->dailyShare);
        return Replies{{0xB112, r}};
    }));
    out.push_back(Head(0xB113, [s] {
        // A share earns each reward not earned yet, once.
        if (s->firstShare == 0) s->firstShare = 1;
        if (s->dailyShare == 0) s->dailyShare = 1;
        auto r = Result<game::ShareWeiXinResp>(true);
        r->setFirstFlag(s->firstShare);
        r->setDailyFlag(s->dailyShare);
        return Replies{{0xB114, r}};
    }));
    out.push_back(With<game::WeiXinGetAwardReq>(0xB115, [s](const game::WeiXinGetAwardReq& req) {
        // Both share flags go from 0, not earned, to 1, earned, to 2, taken. Award type 1 picks
        // the first share and 2 the daily one; other types find no flag and are refused.
        uint8_t* flag = req.getAwardType() == 1 ? &s->firstShare : req.getAwardType() == 2 ? &s->dailyShare : nullptr;
        const bool ok = flag && *flag == 1;
        // Sharing again lifts a flag from 0 only, so a taken reward stays taken.
        if (ok) *flag = 2;
        auto r = Result<game::WeiXinGetAwardResp>(ok);
        r->setAwardType(req.getAwardType());
        return Replies{{0xB116, r}};
    }));
    // ---- phone binding ----
    out.push_back(Head(0xB109, [s] {
        ++s->phoneBindings;
        if (const auto gifts = s->gifts.lock(); gifts && gifts->phoneBinding == 0) gifts->phoneBinding = 1;
        // The binding is counted and its gift opened, but no message goes back.
        return Replies{};
    }));
    return out;
}

void Script(GamePeer& peer, std::shared_ptr<State> state) {
    // The vector lives until the loop ends, so the handlers can be moved out of it.
    for (Answer& a : Answers(std::move(state))) peer.OnRequestReplies(a.request, std::move(a.newRequest), std::move(a.replies));
}

}  // namespace peers::recharge
