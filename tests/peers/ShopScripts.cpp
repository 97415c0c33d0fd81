/*
 * Turns plain figures into the server's replies for stores, purchases and rank lists. Callers
 * describe offers and rankings with small value structs, and the builders copy these into record
 * lists, numbering them where the reply has a place field. Nothing is checked or looked up:
 * prices, balances and the player's own rank are sent as given. The code keeps no state, so a
 * caller that simulates purchases has to track the figures itself and pass the new ones in.
 */
#include "peers/ShopScripts.h"

namespace peers::shop {

using namespace game;

// An empty `slots` gives a valid offer with count 0. `currencyNum` is what the player holds and is
// not compared with the slots' costs. The same `roleId` is put on each item.
std::shared_ptr<QueryStoreResp> Store(uint8_t storeType, uint8_t currencyType, int64_t currencyNum,
                                      int64_t refreshTime, const std::vector<Slot>& slots, int32_t roleId) {
    auto r = std::make_shared<QueryStoreResp>();
    r->setResult(1);
    r->setStoreType(storeType);
    r->setCurrencyType(currencyType);
    r->setCurrencyNum(currencyNum);
    r->setRefreshTime(refreshTime);
    RecordList<StoreItemRe> list;
    // Positions start at 1 and follow the order of `slots`, whatever their ids: slots with ids 70,
    // 40 and 90 get positions 1, 2 and 3.
    int32_t position = 1;
    for (const Slot& s : slots) {
        auto item = std::make_shared<StoreItemRe>();
        item->setId(s.id);
        item->setRoleId(roleId);
        item->setItemNo(s.itemNo);
        item->setItemNum(s.itemNum);
        item->setBuyNum(s.buyNum);
        item->setCostType(s.costType);
        item->setCostNum(s.costNum);
        item->setPosition(position++);
        list.push_back(item);
    }
    // The size must be taken before the list is moved away on the next line.
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    return r;
}

// As in the two purchase replies below, the source type and change are sent even with a failing
// result, so the caller chooses figures that suit a refusal.
std::shared_ptr<RefreshStoreResp> Refreshed(int32_t result, int32_t storeType, uint8_t sourceType, int32_t sourceChange) {
    auto r = std::make_shared<RefreshStoreResp>();
    r->setResult(result);
    r->setStoreType(storeType);
    r->setSourceType(sourceType);
    r->setSourceChange(sourceChange);
    return r;
}

std::shared_ptr<BuyResp> Bought(int32_t result, uint8_t storeType, int32_t storeItemId, int32_t buyNum,
                                uint8_t sourceType, int32_t sourceChange) {
    auto r = std::make_shared<BuyResp>();
    r->setResult(result);
    r->setStoreType(storeType);
    r->setStoreItemId(storeItemId);
    r->setBuyNum(buyNum);
    r->setSourceType(sourceType);
    r->setSourceChange(sourceChange);
    return r;
}

std::shared_ptr<BuyShopResp> ShopBought(int32_t result, uint8_t shopType, uint8_t sourceType, int32_t sourceChange) {
    auto r = std::make_shared<BuyShopResp>();
    r->setResult(result);
    r->setShopType(shopType);
    r->setSourceType(sourceType);
    r->setSourceChange(sourceChange);
    return r;
}

std::shared_ptr<QueryShopResp> ShopsOpen(int32_t goldShop, int32_t turkShop, int32_t isBuyShop, int32_t isBuyTurkShop) {
    auto r = std::make_shared<QueryShopResp>();
    r->setResult(1);
    r->setGoldShop(goldShop);
    r->setTurkShop(turkShop);
    r->setIsBuyShop(isBuyShop);
    r->setIsBuyTurkShop(isBuyTurkShop);
    return r;
}

// Buy type 1 is money. The batch figures are plain products without a discount: price 10, gain
// 2000 and batch 5 give a batch cost of 50 and a gain of 10000. Both products are computed in 32
// bits and must fit there.
std::shared_ptr<QueryGoldBuyResp> MoneyFigures(uint8_t made, uint8_t most, int32_t price, int32_t gain, int32_t batch) {
    auto r = std::make_shared<QueryGoldBuyResp>();
    r->setResult(1);
    r->setBuyType(1);
    r->setBuyNum(made);
    r->setMaxBuyNum(most);
    r->setCostGold(price);
    r->setGain(gain);
    r->setRepeatNum(batch);
    r->setCostGoldRepeat(price * batch);
    r->setGainRepeat(gain * batch);
    return r;
}

// The lines and the source pair are independent. A money purchase gives its lines through
// `purchases`; a stamina or energy purchase passes 0 there, which leaves the list empty with count
// 0, and uses the source pair.
std::shared_ptr<GoldBuyResp> GoldBought(uint8_t buyType, int32_t purchases, int32_t price, int32_t gain,
                                        uint8_t sourceType, int32_t sourceChange) {
    auto r = std::make_shared<GoldBuyResp>();
    r->setResult(1);
    r->setBuyType(buyType);
    RecordList<GoldBuyRe> list;
    // The lines are not summed: three purchases at price 10 give three lines of 10, not one of 30.
    for (int32_t i = 0; i < purchases; ++i) {
        auto e = std::make_shared<GoldBuyRe>();
        e->setCostGold(price);
        e->setGain(gain);
        e->setMul(1.0f);
        list.push_back(e);
    }
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    r->setSourceType(sourceType);
    r->setSourceChange(sourceChange);
    return r;
}

// The player's own rank and figures are not derived from `entries`, so a player who is also in the
// list must be given the matching place by the caller.
std::shared_ptr<RankResp> Ranks(int32_t rankType, const std::vector<Entry>& entries, int32_t myRank, int64_t myParam,
                                int64_t myPerMax) {
    auto r = std::make_shared<RankResp>();
    r->setResult(1);
    r->setRankType(rankType);
    RecordList<RankInfo> list;
    int32_t place = 1;
    for (const Entry& e : entries) {
        auto info = std::make_shared<RankInfo>();
        info->setRoleId(e.roleId);
        info->setHeroNo(e.heroNo);
        info->setLevel(e.level);
        info->setName(e.name);
        info->setPerMax(e.perMax);
        info->setParam(e.param);
        // Places come from the order alone. Entries are not sorted by `param`, and two with equal
        // scores still get different places, such as 1 and 2.
        info->setRankNum(place++);
        list.push_back(info);
    }
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    r->setMyRank(myRank);
    r->setMyParam(myParam);
    r->setMyPerMax(myPerMax);
    return r;
}

// Unlike Ranks(), this reply sets no result and no place number on its entries, so the order of
// the list is what conveys the ranking. `perMax` is not used.
std::shared_ptr<MutualQueryRankResp> MutualRanks(const std::vector<Entry>& entries, int32_t myRank, int32_t myValue) {
    auto r = std::make_shared<MutualQueryRankResp>();
    r->setMyRank(myRank);
    r->setMyValue(myValue);
    RecordList<MutualQueryRankInfo> list;
    for (const Entry& e : entries) {
        auto info = std::make_shared<MutualQueryRankInfo>();
        // The score field is 32 bits wide while `param` has 64, so scores given here must stay
        // within 2147483647.
        info->setScroeValue(static_cast<int32_t>(e.param));
        info->setName(e.name);
        info->setRoleId(e.roleId);
        info->setHeroNo(e.heroNo);
        info->setLevel(e.level);
        list.push_back(info);
    }
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    return r;
}

}  // namespace peers::shop
