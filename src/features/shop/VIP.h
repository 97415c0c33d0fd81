#pragma once
// VIP: the VIP rules, a stateless singleton over the VIP table and the current VIP level
// (ShopPaymentData). The level is read at every call, so a change takes effect at once; nothing
// is cached. A count allows a use while the uses are below it, a cap is a maximum, a flag is on
// only at exactly 1.
#include <cstdint>

namespace game {

class VIP {
public:
    // The numbered VIP functions (keys of the VIP rows' function map). Members without a client
    // rule keep their numbers for the table and the server.
    enum class VipFuncType : int32_t {
        VipFuncType_Unknown = 0,
        VipFuncType_GoldBuy = 1,       // count: silver purchases with gold
        VipFuncType_SPBuy = 2,         // count: stamina purchases
        VipFuncType_EngerBuy = 3,      // count: energy purchases
        VipFuncType_GoldShopRef = 4,
        VipFuncType_GoldBaoXiang = 5,
        VipFuncType_SilverBaoXiang = 6,
        VipFuncType_BagNum = 7,        // cap: bag places
        VipFuncType_SPNum = 8,         // cap: stamina
        VipFuncType_EngNum = 9,        // cap: energy
        VipFuncType_HeroNum = 10,
        VipFuncType_VipShow = 11,
        VipFuncType_checkIn = 12,
        VipFuncType_ChallSwep = 13,    // flag: sweeping a stage
        VipFuncType_WLDB = 14,         // flag: snatching five times at once
        VipFuncType_DBYJHC = 15,
        VipFuncType_YJQH = 16,
        VipFuncType_WLSD = 17,         // flag: five sweeps at once
        VipFuncType_GCLDAddNum = 18,   // count: extra campaign attempts
        VipFuncType_YSFBSD = 19,
        VipFuncType_XLXFDB = 20,
        VipFuncType_LBCDB = 21,
        VipFuncType_BLJDB = 22,
        VipFuncType_BiaoChe = 23,      // flag: the orange escort cart
        VipFuncType_JNDGM = 24,
        VipFuncType_YunbiaoNum = 25,
        VipFuncType_JP1 = 26,          // count: buying a hero camp place
        VipFuncType_KFJJCDW = 27,
        VipFuncType_JP2 = 28,
        VipFuncType_SkillPoint = 29,   // cap: skill points
        VipFuncType_TurkShop = 30,     // flag: the Turkish merchant's store tab
        VipFuncType_BlackMarket = 31,  // flag: the black market store tab
    };

    static VIP& get_Instance();
    static VIP& Instance() { return get_Instance(); }

    // The current level's allowance for `type`; 0 without a row for the level, without a
    // function map or without an entry for the function.
    int32_t GetFuncNum(VipFuncType type) const;
    // The accumulated recharge the level after `curVipLevel` needs; -1 at the highest level; 0
    // when nothing can be said (a negative level, a table of at most one row, no next row).
    int32_t GetVipNextExp(int curVipLevel) const;

private:
    VIP() = default;
};

}  // namespace game
