#pragma once
// ActivityData: the player's activities as the activity screens, the HUD and the item widget
// read them: first charge, phone binding, seven days, the standing activities (charge, spend,
// investment plan) and the time-limited activities. Each family has a validity flag, its cached
// reply and its events. The reply updates, the refresh requests (raising from the cache or
// sending the family's query when the cache is invalid) and the reward displays act on the
// screens: they are ActivityDataUpdates (protocol/activity/); an update refills the same list
// objects a screen holds. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Delegate.h"
#include "tables/ActivityRows.h"
#include "tables/ItemRows.h"

namespace game {

class QuerySevenDayListRe;
class QueryWonderListRe;
class TimeActionTypeRe;
class QueryTimeActionSingleResp;
class GetTimeActionAwardResp;

// One standing-activity entry: the server's state and its Wonder-table row.
struct PersistentActivityInfo {
    std::shared_ptr<QueryWonderListRe> ServerData;
    const PersistentActivityConfigData* ConfigData = nullptr;
    // Ascending server number.
    static bool Compare(const std::shared_ptr<PersistentActivityInfo>& a,
                        const std::shared_ptr<PersistentActivityInfo>& b);
};

class ActivityData {
public:
    using CountDownPerSecond = engine::Event<void(int32_t)>;
    using FirstChargeStateUpdate = engine::Event<void(uint8_t)>;
    using SevenDaysStateUpdate =
        engine::Event<void(int32_t, int32_t, std::vector<std::shared_ptr<QuerySevenDayListRe>>&)>;
    using SevenDaysAwardStateUpdate = engine::Event<void(uint8_t, int32_t, uint8_t)>;
    using PersistentActivityUpdate = engine::Event<void(std::vector<std::shared_ptr<PersistentActivityInfo>>&)>;
    using PersistentActivityAwardStateUpdate = engine::Event<void(int32_t)>;
    using OnOffStateUpdate = engine::Event<void()>;
    using OnOneActivityUpdate = engine::Event<void(int32_t)>;
    using OnOneAwardUpdate = engine::Event<void()>;
    using OnGetWarriorInfo = engine::Event<void(std::shared_ptr<GetTimeActionAwardResp>)>;
    using OnWarriorDrawFailed = engine::Event<void(int32_t)>;

    static ActivityData& get_Instance();

    // Hook SetHudEntryHook: the data shows and hides the city HUD's activity entries (the
    // seven-day entry when its count-down ends); the HUD sits above the model, so
    // protocol/activity/ActivityDataUpdates.cpp installs the hook when its library loads.
    // Unset, no entry changes.
    using HudEntryHook = void (*)(int32_t entry, bool visible);
    static void SetHudEntryHook(HudEntryHook hook);

    void Clear();

    // ---- first charge / phone binding ----
    uint8_t get_State_FirstCharge() const { return m_State_FirstCharge; }
    uint8_t get_STATE_CELLPHONE() const { return m_State_CellPhone; }

    // ---- seven days ----
    int32_t get_LeftSeconds_SevenDays() const { return m_LeftSeconds_SevenDays; }
    void RefreshRedDotData_SevenDays();
    void NotifyPerSecond();

    // ---- standing activities ----
    uint8_t get_TouZiBtnState() const { return m_TouZiBtnState; }
    int32_t get_TotalCostNum() const { return m_TotalCostNum; }
    void UpdateAwardState_TouZi_WhileHeroLvChanged();

    int32_t get_OpenActEntryTagIndex() const { return m_OpenActEntryTagIndex; }
    void set_OpenActEntryTagIndex(int32_t value) { m_OpenActEntryTagIndex = value; }

    // ---- time-limited activities ----
    void RequestRefreshData_SingleActivity(int32_t no);
    bool IsInDirtyList(int32_t no) const;
    int32_t GetFirstActiveActivityNo() const;
    // "amount:item;amount:item" as reward items; entries without ":" or with an amount that is
    // not a decimal integer are skipped (the latter logged).
    static std::vector<PropBagInfo::Item> ParseRewardItems(const std::string& text);

    // The last reward display (ActivityDataUpdates opens "PackageGainPanel" with it), kept for
    // the panel to read.
    struct RewardShown {
        std::vector<PropBagInfo::Item> items;
        std::string title;
        std::string button;
    };
    const RewardShown* get_LastReward() const { return m_LastReward.get(); }
    void set_LastReward(std::unique_ptr<RewardShown> shown) { m_LastReward = std::move(shown); }

    // ---- fields ----
    bool m_IsValidData_FirstCharge = false;
    uint8_t m_State_FirstCharge = 0;
    bool m_State_IsFristShow = true;
    std::string m_PackageNo_FirstCharge = "Condition273";
    FirstChargeStateUpdate m_StateUpdate_FirstCharge;
    bool m_IsValidData_CellPhone = false;
    uint8_t m_State_CellPhone = 0;
    std::string m_PackageNo_CellPhone = "Condition274";
    FirstChargeStateUpdate m_StateUpdate_CellPhone;
    bool m_IsValidData_SevenDays = false;
    uint8_t m_CurrentDay_SevenDays = 1;
    int32_t m_LeftSeconds_SevenDays = 0;
    std::vector<std::shared_ptr<QuerySevenDayListRe>> m_DataList_SevenDays;
    CountDownPerSecond m_LeftTimeCountDownEvent_SevenDays;
    SevenDaysStateUpdate m_SevenDaysStateUpdateEvent;
    SevenDaysAwardStateUpdate m_SevenDaysAwardStateUpdateEvent;
    bool m_IsValidData_PersistentActivity = false;
    uint8_t m_TouZiBtnState = 0;
    int32_t m_TotalCostNum = 0;
    std::vector<std::shared_ptr<PersistentActivityInfo>> m_DataList_TouZi;
    std::vector<std::shared_ptr<PersistentActivityInfo>> m_DataList_ChongZhi;
    std::vector<std::shared_ptr<PersistentActivityInfo>> m_DataList_XiaoFei;
    PersistentActivityUpdate m_PersistentActivityUpdateEvent_Type1;
    PersistentActivityUpdate m_PersistentActivityUpdateEvent_Type2;
    PersistentActivityUpdate m_PersistentActivityUpdateEvent_Type3;
    PersistentActivityAwardStateUpdate m_PersistentActivityAwardStateUpdateEvent;
    bool m_HasOneTimeLimitActivity = false;
    bool m_IsValidData_TimeLimitOnOffState = false;
    std::map<int32_t, std::shared_ptr<TimeActionTypeRe>> m_Dict_TimeLimitOnOffState;  // ascending
    std::vector<std::shared_ptr<TimeActionTypeRe>> m_DirtyDataList_TimeLimitOnOffState;
    std::map<int32_t, std::shared_ptr<QueryTimeActionSingleResp>> m_Dict_TimeLimitActivityInfo;
    OnOffStateUpdate OnOffStateUpdateEvent;
    OnOneActivityUpdate OnOneActivityUpdateEvent;
    OnOneAwardUpdate OnOneAwardUpdateEvent;
    OnGetWarriorInfo OnGetWarriorInfoEvent;
    OnWarriorDrawFailed OnWarriorDrawFailedEvent;

    // The standing-activity list of a Wonder type (1 charge, 2 spend, 3 investment plan); null
    // for other types.
    std::vector<std::shared_ptr<PersistentActivityInfo>>* ListOfType(int32_t type);

private:
    ActivityData();

    int32_t m_OpenActEntryTagIndex = 0;
    std::unique_ptr<RewardShown> m_LastReward;
};

}  // namespace game
