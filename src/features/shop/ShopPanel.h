#pragma once
// ShopPanel: the store window. So far the least the store receiver calls: the window while it
// exists, the offers it is given (one per store type), the purchase, refresh and shop-opening
// changes applied to them, and the shop-open reply and the shops bought, kept as given. Its
// tabs, layout, buttons and requests come with the store window's own work.
#include <cstdint>
#include <memory>
#include <vector>

#include "features/shop/StoreShelf.h"
#include "platform/engine/Behaviour.h"

namespace game {

class QueryStoreResp;
class BuyResp;
class QueryShopResp;

class ShopPanel : public engine::Behaviour {
public:
    static ShopPanel* Instance();
    // The shop type the window shows when it opens next (a ShopType value: 6 exploit, 10 the
    // attack-mutual shop, ...).
    static void SetShopType(int32_t type);
    static int32_t GetShopType();
    // Closes the window.
    void OnCloseHandler(engine::GameObject* go);

    // Keeps the offer of its store type.
    void QueryStoreSuccess(std::shared_ptr<QueryStoreResp> reply);
    // A refresh of `storeType` paid in `sourceType`: the other kept offers priced in it change.
    void UpdateOtherShopSource(int32_t storeType, uint8_t sourceType, int32_t sourceChange);
    // A purchase's price: every kept offer priced in its source type changes.
    void SetQueryResp(std::shared_ptr<BuyResp> reply);
    void BuySuccess(uint8_t storeType, int32_t storeItemId, int32_t buyNum);
    void SetShopOpen(std::shared_ptr<QueryShopResp> reply) { shopOpen = std::move(reply); }
    // A shop opening bought: kept, and the kept offers priced in its source type change.
    void BuyShopSuccess(uint8_t shopType, uint8_t sourceType, int32_t sourceChange);

    void Awake() override;
    void OnDestroy() override;

    struct Bought {
        uint8_t storeType;
        int32_t storeItemId;
        int32_t buyNum;
    };
    StoreShelf shelf;
    std::shared_ptr<BuyResp> lastBuy;
    std::vector<Bought> bought;
    std::shared_ptr<QueryShopResp> shopOpen;
    std::vector<uint8_t> shopsBought;
};

}  // namespace game
