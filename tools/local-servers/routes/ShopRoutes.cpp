// The shops section's routes: the stores' offers, refreshes and purchases, the two purchasable
// shops, the gold purchases (money, stamina, energy) and the rank lists, answered from the
// world's "shops" section and what the role bought since the start (kept for the run).
#include <algorithm>
#include <cstdint>
#include <map>

#include "RouteKit.h"
#include "net/records/GoldBuyRecords.h"
#include "net/records/RankRecords.h"
#include "peers/HeroScripts.h"
#include "peers/ShopScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

constexpr uint8_t kMoney = 1, kGold = 2, kStamina = 3, kEventOnly = 10;
constexpr uint8_t kBuyMoney = 1, kBuyStamina = 2, kBuySkillPoints = 3, kBuyEnergy = 4;
constexpr uint8_t kCrystalStore = 8;
constexpr int32_t kGainedItemIds = 880000;  // bag ids of what the crystal store gave, by item

// What the role did at the shops since the start.
struct ShopState {
    bool started = false;
    std::map<uint8_t, int64_t> purse;              // source type -> amount (money, gold, others 0)
    std::map<uint8_t, std::map<int32_t, int32_t>> bought;  // store type -> slot id -> units bought
    std::map<uint8_t, int32_t> refreshes;           // store type -> paid refreshes
    std::map<uint8_t, int32_t> goldBuys;            // buy type -> purchases today
    bool shopBought[3] = {false, false, false};     // by shop type 1, 2
    int32_t sp = 0, energy = 0;
    std::map<int32_t, int32_t> gained;  // item number -> count the crystal store gave
    int64_t rechargedGold = 0;          // the recharges' gold already in the purse
    // Store type -> the server time (ms) of its next refresh, and of a temporary shop's leaving:
    // set at the first answer and kept, as a real server keeps its schedule.
    std::map<uint8_t, int64_t> nextRefresh, leaves;
};

// The store's next refresh time at server time `now` (0: it never refreshes). A refresh time
// reached refreshes the goods (the units bought start again) and the next one is a period on.
int64_t NextRefresh(ShopState& st, const WorldStore& w, int64_t now) {
    if (w.refreshIn <= 0) return 0;
    const int64_t period = int64_t{w.refreshIn} * 1000;
    auto [it, first] = st.nextRefresh.try_emplace(w.storeType, now + period);
    if (!first && now >= it->second) {
        it->second += ((now - it->second) / period + 1) * period;
        st.bought[w.storeType].clear();
    }
    return it->second;
}

int64_t LeaveTime(ShopState& st, const WorldStore& w, int64_t now) {
    return st.leaves.try_emplace(w.storeType, now + int64_t{w.leaveIn} * 1000).first->second;
}

}  // namespace

void AddShopRoutes(std::vector<Route>& routes, const WorldState& s) {
    auto shop = std::make_shared<ShopState>();
    const WorldShops* world = &s->world.shops;
    // The purse starts from the role's money and gold in its detail, stamina and energy from the world.
    auto state = [s, shop, world]() -> ShopState& {
        if (!shop->started) {
            shop->started = true;
            for (const WorldStore& w : world->stores)
                if (w.currencyType != kMoney && w.currencyType != kGold) shop->purse[w.currencyType] = w.currencyNum;
            const auto detail = s->Detail();
            if (const auto& info = detail->getRoleInfo()) {
                shop->purse[kMoney] = info->getMoney();
                shop->purse[kGold] = info->getCoin();
            }
            shop->sp = s->world.sp;
            shop->energy = s->world.energy;
            shop->rechargedGold = s->recharge ? s->recharge->goldCredited : 0;  // the detail's gold holds it
        }
        if (s->recharge && s->recharge->goldCredited != shop->rechargedGold) {
            shop->purse[kGold] += s->recharge->goldCredited - shop->rechargedGold;
            shop->rechargedGold = s->recharge->goldCredited;
        }
        for (const auto& [type, amount] : s->earned) shop->purse[type] += amount;
        s->earned.clear();
        return *shop;
    };
    auto store = [world](int32_t type) -> const WorldStore* {
        for (const WorldStore& w : world->stores)
            if (w.storeType == type) return &w;
        return nullptr;
    };
    auto head = [&routes](int32_t id, std::function<Replies()> answer) {
        routes.push_back({id, "shops", nullptr, [answer = std::move(answer)](const MessageBody*) { return answer(); }});
    };

    Add<game::QueryStoreReq>(routes, 0xA101, "shops", [s, state, store](const game::QueryStoreReq& req) {
        ShopState& st = state();
        const WorldStore* w = store(req.getStoreType());
        if (!w) return Replies{{0xA102, peers::shop::Store(req.getStoreType(), 0, 0, 0)}};
        const int64_t now = s->NowMs();
        const int64_t refresh = NextRefresh(st, *w, now);
        std::vector<peers::shop::Slot> slots;
        for (const WorldStoreItem& i : w->items)
            slots.push_back({i.id, i.itemNo, i.itemNum, i.costType, i.costNum, st.bought[w->storeType][i.id]});
        auto r = peers::shop::Store(w->storeType, w->currencyType, st.purse[w->currencyType], refresh, slots);
        for (size_t k = 0; k < w->items.size(); ++k) r->getList()[k]->setPosition(w->items[k].position);
        r->setBuyNum(st.refreshes[w->storeType]);
        if (w->leaveIn > 0) r->setLeaveTime(LeaveTime(st, *w, now));
        return Replies{{0xA102, r}};
    });
    Add<game::RefreshStoreReq>(routes, 0xA103, "shops", [s, state, store](const game::RefreshStoreReq& req) {
        ShopState& st = state();
        const WorldStore* w = req.getStoreType() >= 0 && req.getStoreType() <= 255 ? store(req.getStoreType()) : nullptr;
        if (!w) return Replies{{0xA104, peers::shop::Refreshed(kRefused, req.getStoreType(), kGold, 0)}};
        // The price of the next paid refresh: its own entry, the last one beyond the list.
        const auto paid = static_cast<size_t>(st.refreshes[w->storeType]);
        const int32_t price = w->refreshPrices.empty() ? w->refreshCost
                                                       : w->refreshPrices[std::min(paid, w->refreshPrices.size() - 1)];
        if (st.purse[kGold] < price) return Replies{{0xA104, peers::shop::Refreshed(kRefused, req.getStoreType(), kGold, 0)}};
        st.purse[kGold] -= price;
        ++st.refreshes[w->storeType];
        st.bought[w->storeType].clear();
        // The refreshed goods follow as the store's new offer.
        std::vector<peers::shop::Slot> slots;
        for (const WorldStoreItem& i : w->items) slots.push_back({i.id, i.itemNo, i.itemNum, i.costType, i.costNum, 0});
        // A paid refresh keeps the store's schedule.
        const int64_t now = s->NowMs();
        const int64_t next = NextRefresh(st, *w, now);
        auto offer = peers::shop::Store(w->storeType, w->currencyType, st.purse[w->currencyType], next, slots);
        offer->setBuyNum(st.refreshes[w->storeType]);
        if (w->leaveIn > 0) offer->setLeaveTime(LeaveTime(st, *w, now));
        return Replies{{0xA104, peers::shop::Refreshed(1, req.getStoreType(), kGold, -price)}, {0xA102, offer}};
    });
    Add<game::BuyReq>(routes, 0xA105, "shops", [state, store](const game::BuyReq& req) {
        ShopState& st = state();
        const uint8_t type = req.getStoreType();
        auto refused = Replies{{0xA106, peers::shop::Bought(kRefused, type, req.getStoreItemId(), 0, 0, 0)}};
        const WorldStore* w = store(type);
        if (!w) return refused;
        auto slot = std::find_if(w->items.begin(), w->items.end(), [&](const WorldStoreItem& i) { return i.id == req.getStoreItemId(); });
        if (slot == w->items.end()) return refused;
        int32_t& bought = st.bought[type][slot->id];
        if (bought >= slot->itemNum || st.purse[slot->costType] < slot->costNum) return refused;
        ++bought;
        st.purse[slot->costType] -= slot->costNum;
        auto reply = peers::shop::Bought(1, type, slot->id, 1, slot->costType, -slot->costNum);
        if (type != kCrystalStore) return Replies{{0xA106, reply}};
        // The crystal store's exchanges land in the bag, announced before the reply.
        int32_t& held = st.gained[slot->itemNo];
        held += slot->itemNum;
        auto item = peers::hero::Item(kGainedItemIds + slot->itemNo % 100000, 5, slot->itemNo, held);
        return Replies{{0xD101, peers::hero::ItemsChanged({item})}, {0xA106, reply}};
    });
    head(0xA107, [state, store] {
        ShopState& st = state();
        return Replies{{0xA108, peers::shop::ShopsOpen(store(7) ? 1 : 0, store(9) ? 1 : 0, st.shopBought[1] ? 1 : 0,
                                                       st.shopBought[2] ? 1 : 0)}};
    });
    Add<game::BuyShopReq>(routes, 0xA109, "shops", [state, world](const game::BuyShopReq& req) {
        ShopState& st = state();
        const uint8_t type = req.getShopType();
        if ((type != 1 && type != 2) || st.shopBought[type] || st.purse[kGold] < world->openShopPrice)
            return Replies{{0xA110, peers::shop::ShopBought(kRefused, type, kGold, 0)}};
        st.shopBought[type] = true;
        st.purse[kGold] -= world->openShopPrice;
        return Replies{{0xA110, peers::shop::ShopBought(1, type, kGold, -world->openShopPrice)}};
    });

    // Gold purchases: the money figures, and a purchase of money (once or a batch), stamina or energy.
    Add<game::QueryGoldBuyReq>(routes, 0xD110, "shops", [state, world](const game::QueryGoldBuyReq& req) {
        ShopState& st = state();
        if (req.getBuyType() != kBuyMoney) {
            auto r = std::make_shared<game::QueryGoldBuyResp>();
            r->setResult(kRefused);
            r->setBuyType(req.getBuyType());
            return Replies{{0xD111, r}};
        }
        const int32_t made = st.goldBuys[kBuyMoney];
        const int32_t left = std::max(world->money.allowance - made, 0);
        return Replies{{0xD111, peers::shop::MoneyFigures(static_cast<uint8_t>(std::min(made, 255)),
                                                          static_cast<uint8_t>(std::min(world->money.allowance, 255)),
                                                          world->money.price, world->money.gain,
                                                          std::min(world->moneyBatch, left))}};
    });
    Add<game::GoldBuyReq>(routes, 0xD108, "shops", [s, state, world](const game::GoldBuyReq& req) {
        ShopState& st = state();
        const uint8_t type = req.getBuyType();
        const WorldGoldBuy* buy = type == kBuyMoney ? &world->money
                                  : type == kBuyStamina ? &world->stamina
                                  : type == kBuyEnergy ? &world->energy
                                                       : nullptr;
        auto refused = [type] {
            auto r = std::make_shared<game::GoldBuyResp>();
            r->setResult(kRefused);
            r->setBuyType(type);
            return Replies{{0xD109, r}};
        };
        if (type == kBuySkillPoints) buy = &world->skillPoints;
        if (!buy) return refused();
        int32_t& made = st.goldBuys[type];
        const int32_t wanted = type == kBuyMoney && req.getRepeat() == 1 ? world->moneyBatch : 1;
        const int32_t n = std::min(wanted, buy->allowance - made);
        if (n <= 0 || st.purse[kGold] < int64_t{buy->price} * n) return refused();
        made += n;
        st.purse[kGold] -= int64_t{buy->price} * n;
        if (type == kBuyMoney) {
            auto reply = peers::shop::GoldBought(type, n, buy->price, buy->gain, kMoney, 0);
            // Each purchase's critical multiplier in turn, the silver multiplied by it.
            int64_t gained = 0;
            for (int32_t k = 0; k < n; ++k) {
                const size_t purchase = static_cast<size_t>(made - n + k);
                const float mul = world->moneyMuls.empty() ? 1.0f : world->moneyMuls[purchase % world->moneyMuls.size()];
                reply->getList()[static_cast<size_t>(k)]->setMul(mul);
                gained += static_cast<int64_t>(static_cast<double>(buy->gain) * std::max(mul, 1.0f));
            }
            st.purse[kMoney] += gained;
            reply->setSourceChange(static_cast<int32_t>(std::min<int64_t>(gained, INT32_MAX)));
            return Replies{{0xD109, reply}};
        }
        if (type == kBuySkillPoints) {
            const int32_t tech = GainSkillPoints(*s, buy->gain);
            return Replies{{0xD109, peers::shop::GoldBought(type, 0, 0, 0, kEventOnly, buy->gain)},
                           {0xA039, peers::hero::TechNotice(tech, s->lastRecoverTechTime,
                                                            static_cast<int16_t>(std::min(s->techBought, 32767)))}};
        }
        if (type == kBuyStamina) {
            st.sp += buy->gain;
            return Replies{{0xD109, peers::shop::GoldBought(type, 0, 0, 0, kStamina, buy->gain)}};
        }
        st.energy += buy->gain;
        return Replies{{0xD109, peers::shop::GoldBought(type, 0, 0, 0, kEventOnly, buy->gain)},
                       {0xA038, peers::role::EgPush(st.energy, s->startedAt, 0)}};
    });

    // Rank lists: the world's list of the type asked (an unknown type: an empty list). The role's
    // own entry shows its level, and so does its ranked value on the level list (type 1).
    auto level = [s](const WorldRankEntry& e) { return e.roleId == s->Current().roleId ? s->RoleLevel() : e.level; };
    Add<game::RankReq>(routes, 0xD130, "shops", [s, world, level](const game::RankReq& req) {
        for (const WorldRank& rank : world->ranks) {
            if (rank.rankType != req.getRankType()) continue;
            std::vector<peers::shop::Entry> entries;
            for (const WorldRankEntry& e : rank.entries) entries.push_back({e.roleId, e.name, e.heroNo, level(e), e.param, e.perMax});
            const int64_t myParam = rank.rankType == 1 ? s->RoleLevel() : rank.myParam;
            return Replies{{0xD131, peers::shop::Ranks(rank.rankType, entries, rank.myRank, myParam, rank.myPerMax)}};
        }
        return Replies{{0xD131, peers::shop::Ranks(req.getRankType(), {}, 0, 0, 0)}};
    });
    head(0xC031, [world, level] {
        std::vector<peers::shop::Entry> entries;
        for (const WorldRankEntry& e : world->mutualRank) entries.push_back({e.roleId, e.name, e.heroNo, level(e), e.param, 0});
        return Replies{{0xC032, peers::shop::MutualRanks(entries, world->mutualMyRank, world->mutualMyValue)}};
    });
}

}  // namespace localservers
