#pragma once
// Scripts of the game server for the stores, the gold purchases and the rank lists: the replies
// it gives, built from plain figures, shared by the tests and the local game server.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/GoldBuyRecords.h"
#include "net/records/RankRecords.h"
#include "net/records/StoreRecords.h"

namespace peers::shop {

// One slot of an offer (nothing bought yet).
struct Slot {
    int32_t id = 0;
    int32_t itemNo = 0;
    int32_t itemNum = 0;
    uint8_t costType = 0;
    int32_t costNum = 0;
    int32_t buyNum = 0;
};

// 0xA102, result 1: the store's offer, priced in `currencyType` of which the player has
// `currencyNum`, refreshing at server ms `refreshTime` (0: none); `leaveTime` 0.
std::shared_ptr<game::QueryStoreResp> Store(uint8_t storeType, uint8_t currencyType, int64_t currencyNum,
                                            int64_t refreshTime, const std::vector<Slot>& slots = {},
                                            int32_t roleId = 31);
// 0xA104 / 0xA106 / 0xA110 with the given result.
std::shared_ptr<game::RefreshStoreResp> Refreshed(int32_t result, int32_t storeType, uint8_t sourceType,
                                                  int32_t sourceChange);
std::shared_ptr<game::BuyResp> Bought(int32_t result, uint8_t storeType, int32_t storeItemId, int32_t buyNum,
                                      uint8_t sourceType, int32_t sourceChange);
std::shared_ptr<game::BuyShopResp> ShopBought(int32_t result, uint8_t shopType, uint8_t sourceType,
                                              int32_t sourceChange);
// 0xA108, result 1.
std::shared_ptr<game::QueryShopResp> ShopsOpen(int32_t goldShop, int32_t turkShop, int32_t isBuyShop,
                                               int32_t isBuyTurkShop);

// 0xD111, result 1, money (buy type 1): `made` of `most` today; the next one's price and gain;
// a batch of `batch` purchases at `batch` times the price and gain.
std::shared_ptr<game::QueryGoldBuyResp> MoneyFigures(uint8_t made, uint8_t most, int32_t price, int32_t gain,
                                                     int32_t batch);
// 0xD109, result 1: `purchases` lines of `price` and `gain` (multiplier 1) for buy type 1,
// or a stamina / energy purchase's (sourceType, sourceChange).
std::shared_ptr<game::GoldBuyResp> GoldBought(uint8_t buyType, int32_t purchases, int32_t price, int32_t gain,
                                              uint8_t sourceType, int32_t sourceChange);

// One entry of a rank list.
struct Entry {
    int32_t roleId = 0;
    std::string name;
    int32_t heroNo = 0;
    int32_t level = 0;
    int64_t param = 0;
    int64_t perMax = 0;
};
// 0xD131, result 1: the entries placed 1, 2, ... in order.
std::shared_ptr<game::RankResp> Ranks(int32_t rankType, const std::vector<Entry>& entries, int32_t myRank,
                                      int64_t myParam, int64_t myPerMax);
// 0xC032: the entries in order (`param` the score).
std::shared_ptr<game::MutualQueryRankResp> MutualRanks(const std::vector<Entry>& entries, int32_t myRank,
                                                       int32_t myValue);

}  // namespace peers::shop
