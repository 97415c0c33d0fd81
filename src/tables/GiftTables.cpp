// GiftTables: the lookups and registrations of gold and VIP purchases, shops, guilds, gifts,
// activities, tasks, tutorials, notices and the payment products.
#include "tables/GiftTables.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "tables/TableList.h"
#include "tables/TableValues.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// Keeps the rows the loaders hand over and answers lookups on them. List tables append and keep
// repeats, so table order decides which row a FindFirst lookup gives. Map tables register through
// Add where a repeated key is an error, or through TryAdd, which keeps the first row and reports a
// refused one by its return value. Single-row lookups return pointers into these containers, not
// copies. Payment products are the exception to read-only rows, as one lookup gives out a mutable
// pointer.
bool ParseDecimal(std::string_view text, int32_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Both tests are needed: from_chars stops at the first character it cannot use, so 30x reports
    // success with 30 but leaves ptr before the end. Empty text and values beyond int32_t fail
    // through ec.
    return ec == std::errc() && ptr == end;
}

}  // namespace

const GoldBuyInfo* GiftTables::GetGoldBuyInfo(uint8_t no) const {
    // The parameter is 8 bits wide, so rows numbered above 255 cannot match.
    return FindFirst(goldBuyInfoList, [&](const GoldBuyInfo& r) { return r.no == no; });
}

int32_t GiftTables::GetMaxVipLevel() const {
    // Correct only while levels are contiguous from 0: 16 rows mean levels 0 to 15. The cast
    // precedes the subtraction, and the empty test keeps the result from being -1.
    return vipInfoDic.empty() ? 0 : static_cast<int32_t>(vipInfoDic.size()) - 1;
}

void GiftTables::AddTaskInfo(TaskInfo row) {
    taskInfoList.push_back(std::move(row));
}

void GiftTables::AddGuildShopItemInfo(GuildShopItemInfo row) {
    gsItemInfoList.push_back(std::move(row));
}

void GiftTables::AddGuildUpgradeInfo(GuildUpgradeInfo row) {
    guInfoList.push_back(std::move(row));
}

void GiftTables::AddGuildConstructionInfo(GuildConstructionInfo row) {
    gcInfoList.push_back(std::move(row));
}

void GiftTables::AddActivityInfo(ActiveInfo row) {
    activeInfoList.push_back(std::move(row));
}

void GiftTables::AddShopBuyInfo(ShopBuyInfo row) {
    shopBuyInfoList.push_back(std::move(row));
}

void GiftTables::AddGoldBuyInfo(GoldBuyInfo row) {
    goldBuyInfoList.push_back(std::move(row));
}

void GiftTables::AddUserGuideTipsInfo(int32_t id, UserGuideTipsInfo row) {
    // Add, not TryAdd: a repeated id is an error rather than something to log and skip.
    userGuideTipsDic.Add(id, std::move(row));
}

void GiftTables::AddLevelGiftInfo(LevelGiftInfo row) {
    // The key is copied first because the row is moved away in the next call and the message still
    // needs the number.
    const auto key = row.no;
    if (!m_LevelGiftInfoDict.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("Duplicate key ") + std::to_string(key) + " in LevelGift.xml");
}

void GiftTables::AddOnlinePackageInfo(OnlinePackageInfo row) {
    const auto key = row.No;
    if (!m_OnlinePackageInfoDict.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("Duplicate key ") + std::to_string(key) + " in TimeGift.xml");
}

void GiftTables::AddNotifyInfo(int32_t id, NotifyInfo row) {
    notifyDic.Add(id, std::move(row));
}

void GiftTables::AddFunctionOpenInfo(FunctionOpenInfo row) {
    functionOpenInfoList.push_back(std::move(row));
}

void GiftTables::AddPaymentConfigData(int32_t index, PaymentConfigData row) {
    // The result of TryAdd is ignored, so a repeated index silently keeps the product already
    // stored.
    paymentConfigDict.TryAdd(index, std::move(row));
}

const PaymentConfigData* GiftTables::GetPaymentConfigData(int32_t index) const {
    return paymentConfigDict.Find(index);
}

PaymentConfigData* GiftTables::FindPaymentConfigByProductId(std::string_view pid) {
    for (const auto& [index, row] : paymentConfigDict) {
        // The loop sees its rows as const; a second lookup by index yields the pointer through
        // which the caller may change the stored row.
        if (row.pay_ProductId == pid) return paymentConfigDict.Find(index);
    }
    return nullptr;
}

int32_t GiftTables::GetPaymentConfigCount() const {
    return static_cast<int32_t>(paymentConfigDict.size());
}

std::vector<PaymentConfigData> GiftTables::GetPaymentConfigList() const {
    // A copy of the products at this moment; later changes to the store do not reach the returned
    // list.
    std::vector<PaymentConfigData> list;
    list.reserve(paymentConfigDict.size());
    for (const auto& [index, row] : paymentConfigDict) list.push_back(row);
    return list;
}

void GiftTables::AddWeChatShareInfo(int32_t type, WeChatShareInfo row) {
    wechatShareInfo.Add(type, std::move(row));
}

void GiftTables::AddVIPInfo(int32_t vipLevel, VIPInfo row) {
    vipInfoDic.Add(vipLevel, std::move(row));
}

void GiftTables::AddVIPPower(int32_t vipLevel, VIPPower row) {
    vipPowerDic.Add(vipLevel, std::move(row));
}

void GiftTables::AddSevenDaysInfo(SevenDaysInfo row) {
    const auto key = row.No;
    if (!sevenDaysInfoDict.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("Duplicate key ") + std::to_string(key) + " in SevenDays.xml");
}

void GiftTables::AddPersistentActivityConfigData(PersistentActivityConfigData row) {
    const auto key = row.No;
    if (!persistentActivityConfigDict.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("Duplicate key ") + std::to_string(key) + " in Wonder.xml");
}

void GiftTables::AddVipBuyList(VIPItemBuy row) {
    vipItemBuy.push_back(std::move(row));
}

void GiftTables::AddVipBuyRule(int32_t id, VIPItemBuyRule row) {
    vipItemBuyRule.Add(id, std::move(row));
}

void GiftTables::AddActivityEntryConfigData(ActivityEntry row) {
    const auto key = row.No;
    if (!activityEntryDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("Duplicate key ") + std::to_string(key) + " in ActivityEntry.xml");
}

void GiftTables::AddUGCheckPointsData(UGCheckPointsData row) {
    const auto key = row.no;
    if (!m_UGCheckPointsDict.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("UGCheckPointsDict.No == ") + std::to_string(key) +
                       " has dumplicated no.");
}

void GiftTables::AddUGStateOperationData(UGStateOperationData row) {
    const auto key = row.no;
    if (!m_UGStateOperationDict.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("UGStateOperationData.No == ") + std::to_string(key) +
                       " has dumplicated no.");
}

const GuildShopItemInfo* GiftTables::GetGSItem(int32_t No) const {
    return FindFirst(gsItemInfoList, [&](const GuildShopItemInfo& r) { return r.No == No; });
}

const GuildUpgradeInfo* GiftTables::GetGUItem(int32_t No) const {
    return FindFirst(guInfoList, [&](const GuildUpgradeInfo& r) { return r.No == No; });
}

const GoldBuyInfo::BuyTimesInfo* GiftTables::GetBuyTimesInfo(uint8_t no, uint8_t num) const {
    const GoldBuyInfo* row = GetGoldBuyInfo(no);
    if (!row) return nullptr;
    // num is matched against the number in the price row, not used as a position. Unlike
    // GetRefreshCost, there is no fallback to the last price.
    return FindFirst(row->propertyList, [&](const GoldBuyInfo::BuyTimesInfo& t) { return t.no == num; });
}

std::string GiftTables::GetRefreshCost(int32_t no, int32_t num) const {
    std::string result;
    for (const ShopBuyInfo& shop : shopBuyInfoList) {
        if (shop.No != no) continue;
        // Beyond the list the last price repeats.
        const int32_t count = static_cast<int32_t>(shop.RefreshList.size());
        // This relies on refresh rows being numbered from 1 without gaps. With 5 rows, num 8
        // becomes 5 and finds the last one; num 0 is left alone and gives the empty text unless a
        // row has that number.
        if (!shop.RefreshList.empty() && num > count) num = count;
        for (const ShopBuyInfo::Refresh& refresh : shop.RefreshList) {
            if (refresh.No == num) {
                result = refresh.Condition;
                // Leaves only the inner loop. The search over shops goes on, so if two shops share
                // a number, the later one with a matching row sets the result.
                break;
            }
        }
    }
    return result;
}

const TaskInfo* GiftTables::GetTaskInfo(int32_t no) const {
    return FindFirst(taskInfoList, [&](const TaskInfo& r) { return r.No == no; });
}

int32_t GiftTables::GetFunctionOpenLv(uint8_t no) const {
    for (const FunctionOpenInfo& row : functionOpenInfoList) {
        if (row.no != no) continue;
        // For rolelv-30 the parts are rolelv and 30. A row of the same function with another kind
        // of condition is skipped, and the search continues.
        std::vector<std::string_view> parts = SplitText(row.condition, '-');
        if (parts[0] != "rolelv") continue;
        // "rolelv" without a usable level is not a level condition.
        int32_t level = 0;
        // A failed parse does not end the search, so a later row of the same function can still
        // supply the level. Since 0 also means no level condition, callers cannot tell rolelv-0
        // from none.
        if (parts.size() >= 2 && ParseDecimal(parts[1], level)) return level;
    }
    return 0;
}

const ActivityEntry::ItemInfo* GiftTables::GetActivityEntryConfigItem(int32_t type, int32_t no) const {
    const ActivityEntry* entry = activityEntryDic.Find(type);
    if (!entry) return nullptr;
    // FindLast makes the later of two items with the same number win, the opposite of the
    // FindFirst lookups above.
    return FindLast(entry->itemList, [&](const ActivityEntry::ItemInfo& i) { return i.No == no; });
}

}  // namespace game
