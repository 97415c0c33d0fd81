/*
 * Holds the latest reply for each store type and edits those records in place, so whoever reads an
 * offer later sees the adjusted currency and bought counts.
 */
#include "features/shop/StoreShelf.h"

#include "net/records/StoreRecords.h"

namespace game {

void StoreShelf::Keep(std::shared_ptr<QueryStoreResp> reply) {
    if (!reply) return;
    // Read before the move, which leaves `reply` null.
    const uint8_t type = reply->getStoreType();
    offers_[type] = std::move(reply);
}

QueryStoreResp* StoreShelf::Find(uint8_t storeType) const {
    auto it = offers_.find(storeType);
    return it == offers_.end() ? nullptr : it->second.get();
}

void StoreShelf::ApplySource(uint8_t sourceType, int32_t change, int32_t exceptStoreType) {
    for (auto& [type, offer] : offers_) {
        // Compared as int32_t, so -1 matches no uint8_t store type. Keep refuses null, so `offer`
        // can be used unchecked.
        if (static_cast<int32_t>(type) == exceptStoreType || offer->getCurrencyType() != sourceType) continue;
        offer->setCurrencyNum(offer->getCurrencyNum() + change);
    }
}

bool StoreShelf::AddBought(uint8_t storeType, int32_t storeItemId, int32_t bought) {
    QueryStoreResp* offer = Find(storeType);
    if (!offer) return false;
    for (const auto& slot : offer->getList()) {
        if (!slot || slot->getId() != storeItemId) continue;
        slot->setBuyNum(slot->getBuyNum() + bought);
        return true;
    }
    return false;
}

}  // namespace game
