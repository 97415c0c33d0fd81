#pragma once
// The store types: one byte on the wire, an int32 in the store refresh request and reply.
#include <cstdint>

namespace game {

enum class ShopType : uint8_t {
    Pvp = 1,               // the arena screen's store tab
    Campagin = 2,          // the campaign store
    Club = 3,              // the guild store
    Normal = 4,            // the normal store: its automatic refresh count-down
    SyncPvp = 5,           // the real-time arena store tab
    Exploit = 6,
    BlackMarket = 7,       // purchasable shop, shop type 1
    EquipShop = 8,         // the equipment-melting exchange
    TurkShop = 9,          // purchasable shop, shop type 2
    AttackMutualShop = 10,
};

constexpr uint8_t ToWire(ShopType type) { return static_cast<uint8_t>(type); }

}  // namespace game
