#pragma once
// ActivityDataUpdates: what the activity data (model/ActivityData.h) does that acts on the
// screens: the reply updates (which refresh the HUD, the tutorial and the red dots and send the
// follow-up queries), the refresh requests and the reward displays. They live beside the activity
// sender and receiver. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tables/ItemRows.h"

namespace game {

class ActivityData;
class QuerySevenDayListRe;
class QueryWonderListRe;
class TimeActionTypeRe;
class QueryTimeActionSingleResp;
class GetTimeActionAwardResp;

class ActivityDataUpdates {
public:
    // Sends, without the wait panel, the queries of the families not valid.
    static void MakeSureDataIsValid(ActivityData& data);

    // ---- first charge / phone binding ----
    static void Update_FirstCharge(ActivityData& data, uint8_t state);
    static void RequestRefreshData_FirstCharge(ActivityData& data);
    static void ShowGetReward_FirstCharge(ActivityData& data);
    static void Update_CellPhone(ActivityData& data, uint8_t state);
    static void RequestRefreshData_CellPhone(ActivityData& data);
    static void ShowGetReward_CellPhone(ActivityData& data);

    // ---- seven days ----
    static void Update_SevenDays(ActivityData& data, uint8_t curDay, int32_t curLeftSeconds,
                                 const std::vector<std::shared_ptr<QuerySevenDayListRe>>& list);
    static void RequestRefreshData_SevenDays(ActivityData& data);
    static void ShowGetReward_SevenDays(ActivityData& data, uint8_t day, int32_t no);

    // ---- standing activities ----
    static void Update_PersistentActivity(ActivityData& data, uint8_t available, int32_t totalCostNum,
                                          const std::vector<std::shared_ptr<QueryWonderListRe>>& list);
    static void RequestRefreshData_PersistentActivity(ActivityData& data);
    static void ShowGetReward_PersistentActivity(ActivityData& data, int32_t no);
    static void Update_BuyPlan_PersisitentActivity(ActivityData& data);

    // ---- time-limited activities ----
    static void Update_TimeLimitOnOffState(ActivityData& data,
                                           const std::vector<std::shared_ptr<TimeActionTypeRe>>& list);
    static void RequestRefreshData_TimeLimitActivityOnOffState(ActivityData& data);
    static void Update_TimeLimitActivityInfo(ActivityData& data,
                                             std::shared_ptr<QueryTimeActionSingleResp> resp);
    static void RequestRefreshData_TimeLimitActivityInfo(ActivityData& data, int32_t no);
    static void Update_TimeLimitActivityAwardState(ActivityData& data,
                                                   std::shared_ptr<GetTimeActionAwardResp> awardResp);
    // A refused 0xB129: for a gamble activity (type 3) OnWarriorDrawFailedEvent is raised with
    // its number, so the page can allow the next draw; a refused take changes nothing.
    static void Fail_TimeLimitActivityAward(ActivityData& data, int32_t actNo);

private:
    // The reward display: opens "PackageGainPanel" with the items and texts, keeps the display
    // (ActivityData::get_LastReward) and runs the better-equipment check.
    static void ShowReward(ActivityData& data, const std::vector<PropBagInfo::Item>& items,
                           const std::string& titleKey);
    static void ShowRewardOfPropBag(ActivityData& data, const std::string& propBag,
                                    const std::string& titleKey);
    static void ShowRewardOfBaseKey(ActivityData& data, const std::string& key, const std::string& titleKey);
};

}  // namespace game
