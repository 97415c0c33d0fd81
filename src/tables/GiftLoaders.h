#pragma once
// GiftLoaders: the loaders of the gift and shop tables, which fill the store's gift part
// (GiftTables.h): gifts, activities, VIP, shops, guilds, tutorials, unlocks, notices, tasks, gold
// purchases and the payment products.
// A part of LoadDataFormXML, which inherits it: call these on LoadDataFormXML::Instance(), and
// list them in its load order as &LoadDataFormXML::Load.... The rules every loader keeps (its
// result, what it raises) are at the top of LoadDataFormXML.h. Defined in GiftLoaders.cpp.

namespace game {

class GiftLoaders {
public:
    // ---- gifts and activities ---------------------------------------------------------------
    bool LoadLevelGiftConfig();      // "LevelGift": LevelGift/Property
    bool LoadTimeGiftConfig();       // "TimeGift": TimeGift/Property
    bool LoadSevenDaysConfig();      // "SevenDays": SevenDays/Property, Sub placed by Type 1-3
    bool LoadWonderConfig();         // "Wonder": Wonder/Property
    bool LoadActivityEntryConfig();  // "ActivityEntry": ActivityEntry/Property with Property items

    // ---- VIP, shop and sharing --------------------------------------------------------------
    bool LoadVIPInfoConfig();         // "VIP": VIP/Property, Type sub-rows into m_VipFuncNum
    bool LoadVIPPowerConfig();        // "VIPPower": VIPPower/Property
    bool LoadVipItemBuyConfig();      // "Itemshop": Object/Property
    bool LoadVipItemBuyRuleConfig();  // "Itembuyrule": ItemBuyRule/Property, keyed by No
    bool LoadShareInfoConfig();       // "ShareInfo": ShareInfo/Property, keyed by Type

    // ---- guild ------------------------------------------------------------------------------
    bool LoadGuildShopConfig();          // "GuildShop": GuildShop/Item
    bool LoadGuildUpgradeConfig();       // "GuildUpgrade": GuildUpgrade/Property
    bool LoadGuildConstructionConfig();  // "GuildConstruction": GuildConstruction/Property

    // ---- tutorial, unlocks and notices ------------------------------------------------------
    bool LoadUserGuideTipsInfo();  // "UserGuideTips": UserGuideTips/Tips
    bool LoadUserGuideConfig();    // "UserGuideConfig": the first StateStart and StateEnd
    bool LoadUserGuideTrigger();   // "UserGuideTrigger": CheckPoints with EnterState/CheckItem
    bool LoadFunctionOpen();       // "FunctionOpen": FunctionOpen/Property
    bool LoadNotifyConfig();       // "Notify": Notify/Property, keyed by No

    // ---- tasks, activities, shops and gold purchases ----------------------------------------
    bool LoadTaskConfig();     // "Task": Task/Property
    bool LoadActiveConfig();   // "Activity": Activity/Property
    bool LoadShopBuyConfig();  // "ShopBuy": ShopBuy/Property with required Refresh
    bool LoadGoldBuy();        // "GoldBuy": GoldBuy/Property with required Property
    // Reads nothing: the payment products come from the downloaded product list. Always true.
    bool LoadPaymentConfig() { return true; }

protected:
    GiftLoaders() = default;
};

}  // namespace game
