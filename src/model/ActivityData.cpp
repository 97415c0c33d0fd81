#include "model/ActivityData.h"

#include <algorithm>
#include <charconv>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "model/AdvancedEquipTipData.h"
#include "model/HeroData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/GameObject.h"
#include "net/records/ActivityRecords.h"
#include "tables/XmlFile.h"

namespace game {
namespace {

void SetDot(RedDotType type, bool on) {
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(type), on ? 1 : 0);
}

ActivityData::HudEntryHook& HudEntry() {
    static ActivityData::HudEntryHook hook = nullptr;
    return hook;
}

void SetHudEntry(int32_t entry, bool visible) {
    if (ActivityData::HudEntryHook hook = HudEntry()) hook(entry, visible);
}

}  // namespace

void ActivityData::SetHudEntryHook(HudEntryHook hook) {
    HudEntry() = hook;
}

bool PersistentActivityInfo::Compare(const std::shared_ptr<PersistentActivityInfo>& a,
                                     const std::shared_ptr<PersistentActivityInfo>& b) {
    return a->ServerData->getNo() < b->ServerData->getNo();
}

ActivityData::ActivityData() {
    // The role model refreshes the seven-day dot when the role's coin changes.
    RoleData::SetSevenDaysRedDotRefresh([] { ActivityData::get_Instance().RefreshRedDotData_SevenDays(); });
}

ActivityData& ActivityData::get_Instance() {
    static ActivityData instance;
    return instance;
}

void ActivityData::Clear() {
    // m_TotalCostNum, the entry panel's tab and the handlers stay.
    m_IsValidData_FirstCharge = false;
    m_State_FirstCharge = 0;
    m_State_IsFristShow = true;
    m_IsValidData_CellPhone = false;
    m_State_CellPhone = 0;
    m_IsValidData_SevenDays = false;
    m_CurrentDay_SevenDays = 1;
    m_LeftSeconds_SevenDays = 0;
    m_DataList_SevenDays.clear();
    m_IsValidData_PersistentActivity = false;
    m_TouZiBtnState = 0;
    m_DataList_TouZi.clear();
    m_DataList_ChongZhi.clear();
    m_DataList_XiaoFei.clear();
    m_HasOneTimeLimitActivity = false;
    m_IsValidData_TimeLimitOnOffState = false;
    m_Dict_TimeLimitOnOffState.clear();
    m_DirtyDataList_TimeLimitOnOffState.clear();
    m_Dict_TimeLimitActivityInfo.clear();
    m_LastReward.reset();
}

// ---- reward display ----

// ---- first charge / phone binding ----

// ---- seven days ----

void ActivityData::RefreshRedDotData_SevenDays() {
    const auto& role = RoleData::Instance().get_RoleInfoResp();
    int32_t coin = role ? role->getCoin() : 0;
    bool on = false;
    for (const auto& entry : m_DataList_SevenDays) {
        if (entry->getIsGet() != 1) continue;
        if (entry->getNo() != 3) {
            on = true;
            break;
        }
        const SevenDaysInfo* day = XmlFile::Instance().GetSevenDaysInfoByNo(entry->getDay());
        if (day && day->Activity_BuyPackage && coin >= day->Activity_BuyPackage->NeedGold) {
            on = true;
            break;
        }
    }
    SetDot(RedDotType::ACTIVITY_SEVENDAYS, on);
}

void ActivityData::NotifyPerSecond() {
    if (!m_IsValidData_SevenDays || m_LeftSeconds_SevenDays < 1) return;
    --m_LeftSeconds_SevenDays;
    m_LeftTimeCountDownEvent_SevenDays.Invoke(m_LeftSeconds_SevenDays);
    if (m_LeftSeconds_SevenDays == 0) {
        SetHudEntry(1, false);
        SetDot(RedDotType::ACTIVITY_SEVENDAYS, false);
    }
}

// ---- standing activities ----

std::vector<std::shared_ptr<PersistentActivityInfo>>* ActivityData::ListOfType(int32_t type) {
    switch (type) {
        case 1:
            return &m_DataList_ChongZhi;
        case 2:
            return &m_DataList_XiaoFei;
        case 3:
            return &m_DataList_TouZi;
        default:
            return nullptr;
    }
}

void ActivityData::UpdateAwardState_TouZi_WhileHeroLvChanged() {
    if (m_TouZiBtnState != 2) {
        SetDot(RedDotType::ACTIVITY_PERSISITENT_TOUZI, false);
        return;
    }
    int32_t level = HeroData::Instance().GetMainHeroLevel();
    bool any = false;
    for (const auto& info : m_DataList_TouZi) {
        if (info->ServerData->getIsGet() != 2 && info->ConfigData && info->ConfigData->Goal <= level) {
            info->ServerData->setIsGet(1);
            any = true;
        }
    }
    SetDot(RedDotType::ACTIVITY_PERSISITENT_TOUZI, any);
}

// ---- time-limited activities ----

void ActivityData::RequestRefreshData_SingleActivity(int32_t no) {
    OnOneActivityUpdateEvent.Invoke(no);
}

std::vector<PropBagInfo::Item> ActivityData::ParseRewardItems(const std::string& text) {
    std::vector<PropBagInfo::Item> items;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        std::string entry = text.substr(start, end - start);
        start = end + 1;
        size_t colon = entry.find(':');
        if (colon == std::string::npos) continue;
        std::string amountText = entry.substr(0, colon);
        size_t next = entry.find(':', colon + 1);
        std::string name = entry.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
        int32_t amount = 0;
        auto [ptr, ec] = std::from_chars(amountText.data(), amountText.data() + amountText.size(), amount);
        if (amountText.empty() || ec != std::errc() || ptr != amountText.data() + amountText.size()) {
            Logger::LogError("reward entry with a bad amount skipped: " + entry);
            continue;
        }
        PropBagInfo::Item item;
        item.ItemName = name;
        item.minNum = amount;
        item.maxNum = amount;
        items.push_back(std::move(item));
    }
    return items;
}

bool ActivityData::IsInDirtyList(int32_t no) const {
    for (const auto& record : m_DirtyDataList_TimeLimitOnOffState) {
        if (record->getActNo() == no) return true;
    }
    return false;
}

int32_t ActivityData::GetFirstActiveActivityNo() const {
    for (const auto& [no, record] : m_Dict_TimeLimitOnOffState) {
        if (record->getActState() == 1) return no;
    }
    return 0;
}

}  // namespace game
