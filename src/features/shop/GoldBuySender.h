#pragma once
// GoldBuySender: the gold purchase requests. Both open the network wait panel first.
#include <cstdint>

namespace game {

class GoldBuySender {
public:
    // GoldBuyReq (0xD108). False when the game connection could not take it; the wait panel is
    // closed again and GoldBuyInfo::CanBuy set again, since no reply will come.
    static bool GoldBuy(uint8_t buyType, uint8_t repeat);
    // QueryGoldBuyReq (0xD110); false when it could not be sent (wait panel closed again).
    static bool QueryGoldBuy(uint8_t buyType);

    static constexpr int32_t SERVER_BUY_GoldHand_REQ = 0xD108;
    static constexpr int32_t SERVER_BUY_GoldHand_RESP = 0xD109;
    static constexpr int32_t SERVER_QUERY_GoldHand_REQ = 0xD110;
    static constexpr int32_t SERVER_QUERY_GoldHand_RESP = 0xD111;
};

}  // namespace game
