#pragma once
// VIP: the VIP rules, a stateless singleton over the VIP table and the current VIP level
// (ShopPaymentData). The level is read at every call, so a change takes effect at once.
#include <cstdint>

namespace game {

class VIP {
public:
    // The numbered VIP functions (keys of the VIP rows' function map).
    enum class VipFuncType : int32_t {
        VipFuncType_Unknown = 0,
        VipFuncType_GoldBuy = 1,   // silver purchases per day
        VipFuncType_SPBuy = 2,     // stamina purchases per day
        VipFuncType_EngerBuy = 3,  // energy purchases per day
        VipFuncType_BagNum = 7,     // bag capacity
        VipFuncType_ChallSwep = 13, // single sweeps of stages below three stars
        VipFuncType_WLDB = 14,     // the five-times treasure snatch (exactly 1 unlocks it)
        VipFuncType_SPNum = 8,     // stamina cap
        VipFuncType_EngNum = 9,    // energy cap
        VipFuncType_JP1 = 26,      // buying line-up position 12
        VipFuncType_JP2 = 28,      // buying line-up position 13
    };

    static VIP& get_Instance();

    // The current level's allowance for `type`; 0 without a row for the level or an entry for
    // the function (a count of 0 allows no use).
    int32_t GetFuncNum(VipFuncType type) const;

private:
    VIP() = default;
};

}  // namespace game
