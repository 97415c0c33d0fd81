// What the activity data does that acts on the screens: the reply updates, the refresh requests
// and the reward displays.
#include "protocol/activity/ActivityDataUpdates.h"

#include <algorithm>
#include <charconv>

#include "city/MainUIPanel.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/ActivityData.h"
#include "model/AdvancedEquipTipData.h"
#include "model/CommonUtilsEquipRules.h"
#include "model/HeroData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/records/ActivityRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/GameObject.h"
#include "protocol/activity/ActivityMsgSender.h"
#include "tables/XmlFile.h"
#include "ui/PackagePanels.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

// Sets one red dot from local data and notifies its listeners, with the flag passed as 1 or 0.
void SetDot(RedDotType type, bool on) {
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(type), on ? 1 : 0);
}

// While no main panel exists the change is dropped, not queued.
void SetHudEntry(int32_t entry, bool visible) {
    if (MainUIPanel* hud = MainUIPanel::get_Instance()) hud->SetActivityIconVisible(entry, visible);
}

// The model's own HUD changes (model/ActivityData.h) reach the HUD the same way.
[[maybe_unused]] const bool kHudEntryHookInstalled = (ActivityData::SetHudEntryHook(&SetHudEntry), true);

}  // namespace

// Queries each part whose valid flag is still unset; the matching Update function sets the flag
// when the reply is applied. First charge and cell phone share one request, told apart by 1 and 2.
void ActivityDataUpdates::MakeSureDataIsValid(ActivityData& data) {
    if (!data.m_IsValidData_FirstCharge) ActivityMsgSender::Request_Query_FirstCharge(1, false);
    if (!data.m_IsValidData_CellPhone) ActivityMsgSender::Request_Query_FirstCharge(2, false);
    if (!data.m_IsValidData_SevenDays) ActivityMsgSender::Request_Query_SevenDays(false);
    if (!data.m_IsValidData_PersistentActivity) ActivityMsgSender::Request_Query_PersistentActivity(false);
    if (!data.m_IsValidData_TimeLimitOnOffState) ActivityMsgSender::Query_OnOff_State_Request(false);
}

// Opens the gain panel for the items and keeps what was shown as the data's last reward. The
// record is kept even when there is no UI manager or the panel does not open.
void ActivityDataUpdates::ShowReward(ActivityData& data, const std::vector<PropBagInfo::Item>& items,
                                     const std::string& titleKey) {
    XmlFile& xml = XmlFile::Instance();
    // Held on the heap, so handing the pointer to the data below leaves the items and texts passed
    // to the panel at the same address.
    auto shown = std::make_unique<ActivityData::RewardShown>();
    shown->items = items;
    shown->title = xml.GetFixedText(titleKey);
    shown->button = xml.GetFixedText("Activity_5");
    if (UIMgr* ui = UIMgr::Instance()) {
        engine::Transform* opened = ui->OpenUI("PackageGainPanel", false, "", false, 0);
        if (auto* panel = opened ? opened->gameObject()->GetComponent<PackageGainPanel>() : nullptr)
            panel->Init(0, shown->items, shown->title, shown->button, true, PackageGainPanel::OnConfirmBtnClick());
    }
    data.set_LastReward(std::move(shown));
    // Better-equipment check: one better piece is enough; the flag stays set.
    for (const PropBagInfo::Item& item : items) {
        int32_t no = item.GetPropNo();
        if (CommonUtils::IsEquip(no) && CommonUtilsEquipRules::CompareEquipVsHeroEquiped(no)) {
            AdvancedEquipTipData::set_GetEquipFromActivity(true);
        }
    }
}

// Looks the bag's items up by name; an unknown bag is logged and neither opens a panel nor
// replaces the last reward.
void ActivityDataUpdates::ShowRewardOfPropBag(ActivityData& data, const std::string& propBag,
                                              const std::string& titleKey) {
    const std::vector<PropBagInfo::Item>* items = XmlFile::Instance().GetPropBagItemList(propBag);
    if (!items) {
        Logger::LogError("[PropBag.xml] can not find bag:" + propBag);
        return;
    }
    ShowReward(data, *items, titleKey);
}

// Goes from key to base info to prop bag: the Amount field of the base entry is used as the bag's
// name. An unknown key ends quietly, without a log line.
void ActivityDataUpdates::ShowRewardOfBaseKey(ActivityData& data, const std::string& key,
                                              const std::string& titleKey) {
    const BaseInfo* base = XmlFile::Instance().GetBaseInfo(key);
    if (!base) return;
    ShowRewardOfPropBag(data, base->Amount, titleKey);
}

// Takes over the first-charge state, then brings listeners, HUD entry and red dot in line with it.
void ActivityDataUpdates::Update_FirstCharge(ActivityData& data, uint8_t state) {
    // Must be tested before the valid flag is set below: the panel opens by itself only on the
    // first state received, only while that state is not 2, and only when the user guide exists
    // and NeedShowOut is false for its end step.
    if (!data.m_IsValidData_FirstCharge && state != 2 && data.m_State_IsFristShow && UG_Main::Instance() &&
        UserGuide::get_Instance() &&
        !UserGuide::get_Instance()->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd)) {
        if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI("FirstChargeUIPanel");
        data.m_State_IsFristShow = false;
    }
    // Set before the refresh, which would otherwise send another query instead of telling the
    // listeners.
    data.m_IsValidData_FirstCharge = true;
    data.m_State_FirstCharge = state;
    RequestRefreshData_FirstCharge(data);
    // State 0 shows the entry without a dot, 1 shows it with a dot, and 2 hides it and clears the
    // dot.
    SetHudEntry(3, state != 2);
    SetDot(RedDotType::GIFPACKAGE_FIRSTCHARGE, state == 1);
}

void ActivityDataUpdates::RequestRefreshData_FirstCharge(ActivityData& data) {
    // With nobody listening, neither a query nor an event is needed.
    if (data.m_StateUpdate_FirstCharge.Empty()) return;
    // The query's reply comes back through Update_FirstCharge, which sets the flag and calls this
    // again, so the event fires then.
    if (!data.m_IsValidData_FirstCharge) {
        ActivityMsgSender::Request_Query_FirstCharge(1, true);
        return;
    }
    data.m_StateUpdate_FirstCharge.Invoke(data.m_State_FirstCharge);
}

// State 2 is applied first, so listeners and HUD are already up to date when the reward panel
// opens. It also keeps the first-charge panel from opening.
void ActivityDataUpdates::ShowGetReward_FirstCharge(ActivityData& data) {
    Update_FirstCharge(data, 2);
    ShowRewardOfBaseKey(data, data.m_PackageNo_FirstCharge, "Activity_4");
}

// Only the stored state and its listeners change here; unlike first charge, no HUD entry or red
// dot is touched.
void ActivityDataUpdates::Update_CellPhone(ActivityData& data, uint8_t state) {
    data.m_IsValidData_CellPhone = true;
    data.m_State_CellPhone = state;
    RequestRefreshData_CellPhone(data);
}

// Works as the first-charge refresh does, with 2 as the query's type.
void ActivityDataUpdates::RequestRefreshData_CellPhone(ActivityData& data) {
    if (data.m_StateUpdate_CellPhone.Empty()) return;
    if (!data.m_IsValidData_CellPhone) {
        ActivityMsgSender::Request_Query_FirstCharge(2, true);
        return;
    }
    data.m_StateUpdate_CellPhone.Invoke(data.m_State_CellPhone);
}

// Moves the state to 2 before showing the package, in the same order as for first charge.
void ActivityDataUpdates::ShowGetReward_CellPhone(ActivityData& data) {
    Update_CellPhone(data, 2);
    ShowRewardOfBaseKey(data, data.m_PackageNo_CellPhone, "Activity_4");
}

// Replaces the whole seven-day list, day and remaining time with the reply's, then refreshes what
// depends on them.
void ActivityDataUpdates::Update_SevenDays(ActivityData& data, uint8_t curDay, int32_t curLeftSeconds,
                                           const std::vector<std::shared_ptr<QuerySevenDayListRe>>& list) {
    data.m_IsValidData_SevenDays = true;
    data.m_DataList_SevenDays.clear();
    for (const auto& entry : list) {
        // Null entries are dropped here, which is why ShowGetReward_SevenDays can use each entry
        // without a check.
        if (entry) data.m_DataList_SevenDays.push_back(entry);
    }
    data.m_CurrentDay_SevenDays = curDay;
    data.m_LeftSeconds_SevenDays = curLeftSeconds;
    // The entry shows only while time is left: 1 second shows it, 0 hides it.
    SetHudEntry(1, data.m_LeftSeconds_SevenDays > 0);
    data.RefreshRedDotData_SevenDays();
    RequestRefreshData_SevenDays(data);
}

// Has no test for listeners, so missing data is requested even when no screen is waiting for it.
void ActivityDataUpdates::RequestRefreshData_SevenDays(ActivityData& data) {
    if (!data.m_IsValidData_SevenDays) {
        ActivityMsgSender::Request_Query_SevenDays(true);
        return;
    }
    data.m_SevenDaysStateUpdateEvent.Invoke(data.m_CurrentDay_SevenDays, data.m_LeftSeconds_SevenDays,
                                            data.m_DataList_SevenDays);
}

// Applies a claimed seven-day reward to the local list, then shows it.
void ActivityDataUpdates::ShowGetReward_SevenDays(ActivityData& data, uint8_t day, int32_t no) {
    for (const auto& entry : data.m_DataList_SevenDays) {
        // Both day and number must match, since the loop stops at the first hit. The entry is
        // changed in place, so later refreshes pass on the 2 without a new query.
        if (entry->getDay() == day && entry->getNo() == no) {
            entry->setIsGet(2);
            break;
        }
    }
    data.RefreshRedDotData_SevenDays();
    // Fired before the table lookups, so a missing table row costs only the reward panel and not
    // the listeners' update.
    data.m_SevenDaysAwardStateUpdateEvent.Invoke(day, no, 2);
    const SevenDaysInfo* info = XmlFile::Instance().GetSevenDaysInfoByNo(day);
    if (!info) {
        Logger::LogError("[SevenDays.xml] can not find day:" + std::to_string(day));
        return;
    }
    const SevenDaysActivityInfo* act = info->GetActivityInfoByNo(no);
    if (!act) return;
    ShowRewardOfPropBag(data, act->PropBag, "Activity_19");
}

// Joins each server record with its table row and sorts the pairs into three lists by the row's
// type. The lists are rebuilt from nothing, so entries absent from the reply disappear.
void ActivityDataUpdates::Update_PersistentActivity(
    ActivityData& data, uint8_t available, int32_t totalCostNum,
    const std::vector<std::shared_ptr<QueryWonderListRe>>& list) {
    data.m_IsValidData_PersistentActivity = true;
    data.m_TouZiBtnState = available;
    data.m_TotalCostNum = totalCostNum;
    data.m_DataList_ChongZhi.clear();
    data.m_DataList_XiaoFei.clear();
    data.m_DataList_TouZi.clear();
    // Indexed directly by type 1 to 3; slot 0 is only there to avoid an offset.
    bool dot[4] = {false, false, false, false};
    for (const auto& record : list) {
        if (!record) continue;
        const PersistentActivityConfigData* row =
            XmlFile::Instance().GetPersistentActivityConfigDataByNo(record->getNo());
        if (!row) {
            Logger::LogError("[Wonder.xml] can not find no:" + std::to_string(record->getNo()));
            continue;
        }
        auto* target = data.ListOfType(row->Type);
        // A type without a list is logged and skipped here, before it is used as an index into
        // dot.
        if (!target) {
            Logger::LogError("[Wonder.xml] unknown Type " + std::to_string(row->Type) +
                             " of no:" + std::to_string(record->getNo()));
            continue;
        }
        auto info = std::make_shared<PersistentActivityInfo>();
        info->ServerData = record;
        info->ConfigData = row;
        target->push_back(info);
        // One record at 1 is enough: a type 2 record with 1 sets dot[2], which lights the XIAOFEI
        // dot below.
        if (record->getIsGet() == 1) dot[row->Type] = true;
    }
    // A stable sort keeps entries that compare equal in the order the server sent them.
    std::stable_sort(data.m_DataList_ChongZhi.begin(), data.m_DataList_ChongZhi.end(),
                     PersistentActivityInfo::Compare);
    std::stable_sort(data.m_DataList_XiaoFei.begin(), data.m_DataList_XiaoFei.end(),
                     PersistentActivityInfo::Compare);
    std::stable_sort(data.m_DataList_TouZi.begin(), data.m_DataList_TouZi.end(),
                     PersistentActivityInfo::Compare);
    // All three dots go in one call, the unlit ones as 0, so a dot left from an earlier reply is
    // cleared.
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(std::vector<std::vector<uint8_t>>{
        {static_cast<uint8_t>(RedDotType::ACTIVITY_PERSISITENT_CHONGZHI), static_cast<uint8_t>(dot[1] ? 1 : 0)},
        {static_cast<uint8_t>(RedDotType::ACTIVITY_PERSISITENT_XIAOFEI), static_cast<uint8_t>(dot[2] ? 1 : 0)},
        {static_cast<uint8_t>(RedDotType::ACTIVITY_PERSISITENT_TOUZI), static_cast<uint8_t>(dot[3] ? 1 : 0)},
    });
    RequestRefreshData_PersistentActivity(data);
}

// Each list has its own event, and all three fire on every refresh, even if only one list changed.
void ActivityDataUpdates::RequestRefreshData_PersistentActivity(ActivityData& data) {
    if (!data.m_IsValidData_PersistentActivity) {
        ActivityMsgSender::Request_Query_PersistentActivity(true);
        return;
    }
    data.m_PersistentActivityUpdateEvent_Type1.Invoke(data.m_DataList_ChongZhi);
    data.m_PersistentActivityUpdateEvent_Type2.Invoke(data.m_DataList_XiaoFei);
    data.m_PersistentActivityUpdateEvent_Type3.Invoke(data.m_DataList_TouZi);
}

// Marks the claimed entry, works the dot of its type out again, then shows the reward.
void ActivityDataUpdates::ShowGetReward_PersistentActivity(ActivityData& data, int32_t no) {
    const PersistentActivityConfigData* row = XmlFile::Instance().GetPersistentActivityConfigDataByNo(no);
    if (!row) {
        Logger::LogError("[Wonder.xml] can not find no:" + std::to_string(no));
        return;
    }
    auto* list = data.ListOfType(row->Type);
    if (!list) return;
    std::shared_ptr<PersistentActivityInfo> found;
    // Found by a pass over the whole list, in which the claimed entry is set to 2 before it is
    // tested. With entries 5 and 7 both at 1, claiming 5 leaves the dot on because of 7; claiming
    // 7 next turns it off.
    bool on = false;
    for (const auto& info : *list) {
        if (info->ServerData->getNo() == no) {
            info->ServerData->setIsGet(2);
            found = info;
        }
        if (info->ServerData->getIsGet() == 1) on = true;
    }
    // Indexed by type, like dot in Update_PersistentActivity; slot 0 repeats the first dot as
    // filler.
    static constexpr RedDotType kDots[4] = {RedDotType::ACTIVITY_PERSISITENT_CHONGZHI,
                                            RedDotType::ACTIVITY_PERSISITENT_CHONGZHI,
                                            RedDotType::ACTIVITY_PERSISITENT_XIAOFEI,
                                            RedDotType::ACTIVITY_PERSISITENT_TOUZI};
    SetDot(kDots[row->Type], on);
    // If the number is not in the local list, the dot is still updated but no panel opens and no
    // event fires.
    if (found && found->ConfigData) {
        ShowRewardOfPropBag(data, found->ConfigData->PropBag, "Activity_19");
        data.m_PersistentActivityAwardStateUpdateEvent.Invoke(no);
    }
}

// Applies the bought plan locally, without a new query. At main hero level 30, entries with goals
// 20 and 30 are set to 1 and one with goal 40 is left as it was.
void ActivityDataUpdates::Update_BuyPlan_PersisitentActivity(ActivityData& data) {
    data.m_TouZiBtnState = 2;
    int32_t level = HeroData::Instance().GetMainHeroLevel();
    for (const auto& info : data.m_DataList_TouZi) {
        if (info->ConfigData && info->ConfigData->Goal <= level) info->ServerData->setIsGet(1);
    }
    RequestRefreshData_PersistentActivity(data);
}

// Merges the reply into the map of open activities, then asks for the details of each one it
// reports open.
void ActivityDataUpdates::Update_TimeLimitOnOffState(
    ActivityData& data, const std::vector<std::shared_ptr<TimeActionTypeRe>>& list) {
    data.m_IsValidData_TimeLimitOnOffState = true;
    // Holds only the activities open in this reply, while the map also keeps those from earlier
    // replies.
    data.m_DirtyDataList_TimeLimitOnOffState.clear();
    bool anyOpen = false;
    for (const auto& record : list) {
        if (!record) continue;
        // State 1 adds or replaces the map entry and 0 removes it; with other values the entry
        // stays as it is.
        if (record->getActState() == 1) {
            data.m_Dict_TimeLimitOnOffState[record->getActNo()] = record;
            data.m_DirtyDataList_TimeLimitOnOffState.push_back(record);
            anyOpen = true;
        } else if (record->getActState() == 0) {
            data.m_Dict_TimeLimitOnOffState.erase(record->getActNo());
        }
    }
    if (anyOpen) data.m_HasOneTimeLimitActivity = true;
    for (const auto& record : data.m_DirtyDataList_TimeLimitOnOffState) {
        // The key has to exist before the details arrive, because Update_TimeLimitActivityInfo
        // ignores numbers not in this map. The null also discards older details until the new ones
        // come.
        data.m_Dict_TimeLimitActivityInfo[record->getActNo()] = nullptr;
        ActivityMsgSender::Query_Package_Request(record->getActNo(), false);
    }
    SetHudEntry(2, data.m_HasOneTimeLimitActivity);
    // The map keeps ascending numeric order by itself.
    RequestRefreshData_TimeLimitActivityOnOffState(data);
}

// The event carries no data, so listeners read the open activities from the model themselves.
void ActivityDataUpdates::RequestRefreshData_TimeLimitActivityOnOffState(ActivityData& data) {
    if (!data.m_IsValidData_TimeLimitOnOffState) {
        ActivityMsgSender::Query_OnOff_State_Request(true);
        return;
    }
    data.OnOffStateUpdateEvent.Invoke();
}

void ActivityDataUpdates::Update_TimeLimitActivityInfo(ActivityData& data,
                                                       std::shared_ptr<QueryTimeActionSingleResp> resp) {
    if (!resp) return;
    auto it = data.m_Dict_TimeLimitActivityInfo.find(resp->getActNo());
    if (it == data.m_Dict_TimeLimitActivityInfo.end()) return;  // only activities announced open
    // Takes the place of the null put in when the activity was reported open, or of earlier
    // details.
    it->second = resp;
    // One reward at 1 lights the shared dot. It is not switched off here, since another activity
    // may have lit it.
    for (const auto& reward : resp->getRewards()) {
        if (reward && reward->getIsGet() == 1) {
            SetDot(RedDotType::ACTIVITY_TIMELIMIT, true);
            break;
        }
    }
    RequestRefreshData_TimeLimitActivityInfo(data, resp->getActNo());
}

// Needs the on/off states first, as they decide which activities have a place in the map.
void ActivityDataUpdates::RequestRefreshData_TimeLimitActivityInfo(ActivityData& data, int32_t no) {
    if (!data.m_IsValidData_TimeLimitOnOffState) {
        ActivityMsgSender::Query_OnOff_State_Request(true);
        return;
    }
    auto it = data.m_Dict_TimeLimitActivityInfo.find(no);
    // A null entry means the details are still on their way; the event fires once they are stored.
    if (it != data.m_Dict_TimeLimitActivityInfo.end() && it->second) data.OnOneActivityUpdateEvent.Invoke(no);
}

// Needs the activity's details to be loaded, because they tell its type and hold the reward to
// change.
void ActivityDataUpdates::Update_TimeLimitActivityAwardState(
    ActivityData& data, std::shared_ptr<GetTimeActionAwardResp> awardResp) {
    if (!awardResp) return;
    auto it = data.m_Dict_TimeLimitActivityInfo.find(awardResp->getActNo());
    if (it == data.m_Dict_TimeLimitActivityInfo.end() || !it->second) return;
    const auto& details = it->second;
    // Type 3 hands the whole response to its listeners, with no reward entry changed and no gain
    // panel opened here.
    if (details->getActType() == 3) {
        data.OnGetWarriorInfoEvent.Invoke(awardResp);
        return;
    }
    for (const auto& reward : details->getRewards()) {
        if (!reward || reward->getRewardNo() != awardResp->getRewardNo()) continue;
        // A claimed reward goes to 0 here, unlike the 2 used for the seven-day and persistent
        // lists.
        reward->setIsGet(0);
        // Without item text no panel opens, yet the listeners below are still told.
        if (!reward->getRewardItems().empty())
            ShowReward(data, ActivityData::ParseRewardItems(reward->getRewardItems()), "Activity_19");
        data.OnOneAwardUpdateEvent.Invoke();
        return;
    }
}

// Passes a failed award on only for type 3, the counterpart of the branch in
// Update_TimeLimitActivityAwardState. An unknown activity, one without details or one of another
// type changes nothing.
void ActivityDataUpdates::Fail_TimeLimitActivityAward(ActivityData& data, int32_t actNo) {
    auto it = data.m_Dict_TimeLimitActivityInfo.find(actNo);
    if (it == data.m_Dict_TimeLimitActivityInfo.end() || !it->second || it->second->getActType() != 3) return;
    data.OnWarriorDrawFailedEvent.Invoke(actNo);
}

}  // namespace game
