#pragma once
// StoreShelf: the store replies a store screen keeps, one per store type, and the changes the
// purchase, refresh and shop-opening replies make to them (the screens show an offer only from
// a store query reply). Shared by the store window and the stores of the other screens.
#include <cstdint>
#include <map>
#include <memory>

namespace game {

class QueryStoreResp;

class StoreShelf {
public:
    // Keeps `reply` as its store type's offer (replacing the earlier one); null is ignored.
    void Keep(std::shared_ptr<QueryStoreResp> reply);
    // The kept offer of a store type, or null.
    QueryStoreResp* Find(uint8_t storeType) const;
    // Adds `change` to the currency of every kept offer priced in `sourceType`, except the
    // offer of `exceptStoreType` (-1: none excepted).
    void ApplySource(uint8_t sourceType, int32_t change, int32_t exceptStoreType = -1);
    // Adds `bought` units to the slot `storeItemId` of the store's kept offer; false when the
    // store or the slot is not kept.
    bool AddBought(uint8_t storeType, int32_t storeItemId, int32_t bought);

    const std::map<uint8_t, std::shared_ptr<QueryStoreResp>>& offers() const { return offers_; }

private:
    std::map<uint8_t, std::shared_ptr<QueryStoreResp>> offers_;
};

}  // namespace game
