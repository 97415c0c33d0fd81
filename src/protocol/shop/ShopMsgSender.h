#pragma once
// ShopMsgSender: the store requests to the game server. So far the offer query.
#include <cstdint>

namespace game {

class ShopMsgSender {
public:
    static constexpr int32_t SERVER_QUERY_STORE_REQ = 0xA101;

    // Opens the wait indicator and asks for the offer of store `storeType` (QueryStoreReq);
    // the reply 0xA102 closes the indicator.
    static void QueryStore(uint8_t storeType);
};

}  // namespace game
