#include "peers/RechargeScripts.h"

#include <algorithm>

#include "net/records/RechargeRecords.h"
#include "net/records/SaleShareRecords.h"

namespace peers::recharge {

namespace {

using game::MessageBody;
using Replies = std::vector<GamePeer::Outgoing>;
using activity::Head;
using activity::Result;
using activity::With;

std::string Joined(const std::vector<int32_t>& numbers) {
    std::string out;
    for (int32_t n : numbers) {
        if (!out.empty()) out += ",";
        out += std::to_string(n);
    }
    return out;
}

bool Sells(const State& s, const std::string& productNo) {
    return std::any_of(s.products.begin(), s.products.end(), [&](int32_t n) { return std::to_string(n) == productNo; });
}

}  // namespace

std::vector<Answer> Answers(std::shared_ptr<State> state) {
    auto s = std::move(state);
    std::vector<Answer> out;
    // ---- recharge ----
    out.push_back(Head(0xA581, [s] {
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
        return Replies{{0xA582, r}};
    }));
    out.push_back(With<game::PayBeforeCheckReq>(0xA585, [s](const game::PayBeforeCheckReq& req) {
        auto r = Result<game::PayBeforeCheckResp>(Sells(*s, std::to_string(req.getItemId())));
        r->setItemId(req.getItemId());
        return Replies{{0xA586, r}};
    }));
    out.push_back(With<game::SaveChargeOrderReq>(0xA041, [s](const game::SaveChargeOrderReq& req) {
        const bool ok = Sells(*s, req.getItemId()) && !req.getOrderStr().empty();
        auto r = Result<game::SaveChargeOrderResp>(ok);
        r->setItemId(req.getItemId());
        if (ok) {
            r->setOrderIdStr(s->order.orderId);
            r->setVivoOrder(s->order.channelOrder);
            r->setVivoSignature(s->order.channelSign);
        }
        return Replies{{0xA042, r}};
    }));
    out.push_back(With<game::AppStoreRechargeReq>(0xA043, [](const game::AppStoreRechargeReq& req) {
        const bool ok = !req.getTransactionData().empty() && !req.getTransactionIdentifier().empty();
        auto r = Result<game::AppStoreRechargeResp>(ok);
        if (ok) r->setAppOrderId(req.getTransactionIdentifier());
        return Replies{{0xA044, r}};
    }));
    out.push_back(With<game::ChargeSignReq>(0xA045, [s](const game::ChargeSignReq& req) {
        const bool ok = Sells(*s, req.getProductId()) && !req.getOrderId().empty();
        auto r = Result<game::ChargeSignResp>(ok);
        r->setOrderId(req.getOrderId());
        r->setProductId(req.getProductId());
        if (ok) r->setSign(s->order.sign);
        return Replies{{0xA046, r}};
    }));
    // ---- VIP gifts and purchases ----
    out.push_back(With<game::GetVipAwardReq>(0xA583, [s](const game::GetVipAwardReq& req) {
        const int32_t level = req.getVipNo();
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
        const bool ok = it != s->vipPurchases.end() && req.getNum() > 0 && it->bought + req.getNum() <= it->limit;
        if (ok) it->bought += req.getNum();
        auto r = Result<game::BuyVipLvAwardResp>(ok);
        r->setNo(req.getNo());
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
        const bool ok = it != s->saleBoxes.end() && it->left > 0;
        if (ok) --it->left;
        auto r = Result<game::BuySaleBoxResp>(ok);
        r->setBoxId(req.getBoxId());
        r->setRemainBoxNum(it != s->saleBoxes.end() ? it->left : 0);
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
        uint8_t* flag = req.getAwardType() == 1 ? &s->firstShare : req.getAwardType() == 2 ? &s->dailyShare : nullptr;
        const bool ok = flag && *flag == 1;
        if (ok) *flag = 2;
        auto r = Result<game::WeiXinGetAwardResp>(ok);
        r->setAwardType(req.getAwardType());
        return Replies{{0xB116, r}};
    }));
    // ---- phone binding ----
    out.push_back(Head(0xB109, [s] {
        ++s->phoneBindings;
        return Replies{};
    }));
    return out;
}

void Script(GamePeer& peer, std::shared_ptr<State> state) {
    for (Answer& a : Answers(std::move(state))) peer.OnRequestReplies(a.request, std::move(a.newRequest), std::move(a.replies));
}

}  // namespace peers::recharge
