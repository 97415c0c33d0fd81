#pragma once
// ShopMsgSender: the store requests to the game server. The offer query, the paid refresh and
// a purchase open the wait indicator (their replies close it); the query of the two purchasable
// shops and the purchase of one leave it as it is.
#include <cstdint>

namespace game {

class ShopMsgSender {
public:
    static constexpr int32_t SERVER_QUERY_STORE_REQ = 0xA101;
    static constexpr int32_t SERVER_QUERY_STORE_RESP = 0xA102;
    static constexpr int32_t SERVER_REFRESH_STORE_REQ = 0xA103;
    static constexpr int32_t SERVER_REFRESH_STORE_RESP = 0xA104;
    static constexpr int32_t SERVER_BUY_STORE_REQ = 0xA105;
    static constexpr int32_t SERVER_BUY_STORE_RESP = 0xA106;
    static constexpr int32_t SERVER_QUERY_STORE_OPEN_REQ = 0xA107;
    static constexpr int32_t SERVER_QUERY_STORE_OPEN_RESP = 0xA108;
    static constexpr int32_t SERVER_BUY_SHOP_REQ = 0xA109;
    static constexpr int32_t SERVER_BUY_SHOP_RESP = 0xA110;

    // The offer of store `storeType` (QueryStoreReq); wait indicator.
    static void QueryStore(uint8_t storeType);
    // A paid refresh of the store's offer (RefreshStoreReq, its type as an int32); wait indicator.
    static void RefreshStore(int32_t storeType);
    // One slot of the store's offer (BuyReq, storeItemId = the slot's id); wait indicator.
    static void BuyItem(uint8_t storeType, int32_t itemId);
    // Which purchasable shops are open and bought (head only); no wait indicator.
    static void QueryShopOpen();
    // Buys the opening of a shop (1 store 7, 2 store 9; BuyShopReq); no wait indicator.
    static void BuyShop(uint8_t shopType);
};

}  // namespace game
