#pragma once
// GiftTables: the part of the table store (XmlFile) that holds the gift, shop, guild, VIP,
// activity, task, tutorial and payment tables: their lookups, their registrations and their
// rows. XmlFile inherits it; reach it through XmlFile::Instance(). The store-wide rules (rows
// handed out are the store's own, repeated-key policies) are in XmlFile.h. Scan lookups give the
// first row in table order that matches; keyed lookups the map's row; both nullptr when absent
// (no lookup raises).
//
// Sections: lookups; registration; containers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/ActivityRows.h"
#include "tables/ItemRows.h"
#include "tables/IAPProductInfo.h"
#include "tables/TableList.h"

namespace game {

class GiftTables {
public:
    // ---- lookups ------------------------------------------------------------------------
    const GoldBuyInfo* GetGoldBuyInfo(uint8_t no) const;
    // VIP levels run from 0: the number of VIP rows minus 1; 0 when there are none.
    int32_t GetMaxVipLevel() const;
    const PersistentActivityConfigData* GetPersistentActivityConfigDataByNo(int32_t no) const {
        return persistentActivityConfigDict.Find(no);
    }
    const GuildShopItemInfo* GetGSItem(int32_t No) const;
    const GuildUpgradeInfo* GetGUItem(int32_t No) const;
    // The price row of the num-th purchase of gold-purchase row no.
    const GoldBuyInfo::BuyTimesInfo* GetBuyTimesInfo(uint8_t no, uint8_t num) const;
    const TableList<VIPItemBuy>& GetVipBuyList() const { return vipItemBuy; }
    const VIPItemBuyRule* GetVipBuyRule(int32_t id) const { return vipItemBuyRule.Find(id); }
    // The cost text of the num-th manual refresh of shop no; beyond the list the last price
    // repeats; the empty text for an unknown shop or an empty list.
    std::string GetRefreshCost(int32_t no, int32_t num) const;
    const TaskInfo* GetTaskInfo(int32_t no) const;
    const UserGuideTipsInfo* GetUserGuideTipsInfo(int32_t id) const { return userGuideTipsDic.Find(id); }
    // The role level of the first row of function no whose condition is "rolelv-<level>";
    // 0 when none has a level condition.
    int32_t GetFunctionOpenLv(uint8_t no) const;
    const TableMap<int32_t, NotifyInfo>& GetNotifyInfoDic() const { return notifyDic; }
    const TableMap<int32_t, UGStateOperationData>& GetUGStateOperationDataDict() const {
        return m_UGStateOperationDict;
    }
    const TableMap<int32_t, UGCheckPointsData>& GetUGCheckPointsDataDict() const {
        return m_UGCheckPointsDict;
    }
    const LevelGiftInfo* GetLevelGiftInfoByNo(int32_t no) const { return m_LevelGiftInfoDict.Find(no); }
    const OnlinePackageInfo* GetOnlinePackageInfoByNo(int32_t no) const {
        return m_OnlinePackageInfoDict.Find(no);
    }
    const WeChatShareInfo* GetWeChatShareInfo(int32_t type) const { return wechatShareInfo.Find(type); }
    const VIPInfo* GetVIPInfo(int32_t vipLevel) const { return vipInfoDic.Find(vipLevel); }
    const VIPPower* GetVIPPower(int32_t vipLevel) const { return vipPowerDic.Find(vipLevel); }
    const SevenDaysInfo* GetSevenDaysInfoByNo(int32_t day) const { return sevenDaysInfoDict.Find(day); }
    const ActivityEntry* GetActivityEntryConfigByNo(int32_t no) const { return activityEntryDic.Find(no); }
    // The last item numbered no of the entry type.
    const ActivityEntry::ItemInfo* GetActivityEntryConfigItem(int32_t type, int32_t no) const;
    // The payment products, the one part of the store that changes while the client runs.
    const PaymentConfigData* GetPaymentConfigData(int32_t index) const;  // nullptr when absent
    int32_t GetPaymentConfigCount() const;
    std::vector<PaymentConfigData> GetPaymentConfigList() const;  // in the map's order
    // The first product (map order) carrying pid, for the store's price
    // (GiftTablesStorePrices, startup/); nullptr when none does.
    PaymentConfigData* FindPaymentConfigByProductId(std::string_view pid);

    // ---- registration (loaders only, once per row, in table order) ----------------------
    void AddTaskInfo(TaskInfo row);
    // A new last row of "Task", filled in place by its loader (DropLastTaskInfo takes back a row
    // whose reading failed).
    TaskInfo& NewTaskInfo() { return taskInfoList.emplace_back(); }
    void DropLastTaskInfo() { taskInfoList.pop_back(); }
    void AddGuildShopItemInfo(GuildShopItemInfo row);
    void AddGuildUpgradeInfo(GuildUpgradeInfo row);
    void AddGuildConstructionInfo(GuildConstructionInfo row);
    void AddActivityInfo(ActiveInfo row);
    void AddShopBuyInfo(ShopBuyInfo row);
    void AddGoldBuyInfo(GoldBuyInfo row);
    void AddUserGuideTipsInfo(int32_t id, UserGuideTipsInfo row);
    void AddLevelGiftInfo(LevelGiftInfo row);
    void AddOnlinePackageInfo(OnlinePackageInfo row);
    void AddNotifyInfo(int32_t id, NotifyInfo row);
    void AddFunctionOpenInfo(FunctionOpenInfo row);
    void AddPaymentConfigData(int32_t index, PaymentConfigData row);
    void AddWeChatShareInfo(int32_t type, WeChatShareInfo row);
    void AddVIPInfo(int32_t vipLevel, VIPInfo row);
    void AddVIPPower(int32_t vipLevel, VIPPower row);
    void AddSevenDaysInfo(SevenDaysInfo row);
    void AddPersistentActivityConfigData(PersistentActivityConfigData row);
    void AddVipBuyList(VIPItemBuy row);
    void AddVipBuyRule(int32_t id, VIPItemBuyRule row);
    void AddActivityEntryConfigData(ActivityEntry row);
    void AddUGCheckPointsData(UGCheckPointsData row);
    void AddUGStateOperationData(UGStateOperationData row);

    // ---- containers (read-only: the whole table, for readers that walk or count it) -----
    const TableList<TaskInfo>& get_TaskInfoList() const { return taskInfoList; }
    const TableList<GuildConstructionInfo>& get_GcInfoList() const { return gcInfoList; }
    const TableList<ActiveInfo>& get_ActiveInfoList() const { return activeInfoList; }
    const TableList<ShopBuyInfo>& get_ShopBuyInfoList() const { return shopBuyInfoList; }
    const TableList<GoldBuyInfo>& get_GoldBuyInfoList() const { return goldBuyInfoList; }
    const TableMap<int32_t, UserGuideTipsInfo>& get_UserGuideTipsDic() const { return userGuideTipsDic; }
    const TableList<FunctionOpenInfo>& get_FunctionOpenInfoList() const { return functionOpenInfoList; }
    const TableMap<int32_t, WeChatShareInfo>& get_WechatShareInfoDic() const { return wechatShareInfo; }
    const TableMap<int32_t, VIPInfo>& get_VipInfoDic() const { return vipInfoDic; }

private:
    // Created empty and written only through the registrations above; read through the
    // lookups and the read-only accessors.
    TableList<TaskInfo> taskInfoList;                               // "Task"
    TableList<GuildConstructionInfo> gcInfoList;                    // "GuildConstruction"
    TableList<ActiveInfo> activeInfoList;                           // "Activity"
    TableList<ShopBuyInfo> shopBuyInfoList;                         // "ShopBuy"
    TableList<GoldBuyInfo> goldBuyInfoList;                         // "GoldBuy"
    TableMap<int32_t, UserGuideTipsInfo> userGuideTipsDic;          // "UserGuideTips"; error
    TableList<FunctionOpenInfo> functionOpenInfoList;               // "FunctionOpen"
    TableMap<int32_t, PaymentConfigData> paymentConfigDict;         // the downloaded product list; first
    TableMap<int32_t, WeChatShareInfo> wechatShareInfo;             // "ShareInfo"; error
    TableMap<int32_t, VIPInfo> vipInfoDic;                          // "VIP"; error
    TableMap<int32_t, UGStateOperationData> m_UGStateOperationDict;  // "UserGuideConfig"; first, logged
    TableList<GuildShopItemInfo> gsItemInfoList;                    // "GuildShop"
    TableList<GuildUpgradeInfo> guInfoList;                         // "GuildUpgrade"
    TableMap<int32_t, LevelGiftInfo> m_LevelGiftInfoDict;           // "LevelGift"; first, logged
    TableMap<int32_t, OnlinePackageInfo> m_OnlinePackageInfoDict;   // "TimeGift"; first, logged
    TableMap<int32_t, NotifyInfo> notifyDic;                        // "Notify"; error
    TableMap<int32_t, VIPPower> vipPowerDic;                        // "VIPPower"; error
    TableMap<int32_t, SevenDaysInfo> sevenDaysInfoDict;             // "SevenDays"; first, logged
    TableMap<int32_t, PersistentActivityConfigData> persistentActivityConfigDict;  // "Wonder"; first, logged
    TableList<VIPItemBuy> vipItemBuy;                             // "Itemshop"
    TableMap<int32_t, VIPItemBuyRule> vipItemBuyRule;             // "Itembuyrule"; error
    TableMap<int32_t, ActivityEntry> activityEntryDic;            // "ActivityEntry"; first, logged
    TableMap<int32_t, UGCheckPointsData> m_UGCheckPointsDict;        // "UserGuideTrigger"; first, logged
};

}  // namespace game
