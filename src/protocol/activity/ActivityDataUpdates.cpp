// The members of ActivityData that answer the activity replies and act on the screens: the reply
// updates (which refresh the HUD, the tutorial and the red dots and send the follow-up queries),
// the refresh requests and the reward displays. They live beside the activity sender and receiver;
// the activity data itself is model/ActivityData.cpp.
#include "model/ActivityData.h"

#include <algorithm>
#include <charconv>

#include "city/MainUIPanel.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/AdvancedEquipTipData.h"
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

void SetDot(RedDotType type, bool on) {
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(type), on ? 1 : 0);
}

void SetHudEntry(int32_t entry, bool visible) {
    if (MainUIPanel* hud = MainUIPanel::get_Instance()) hud->SetActivityIconVisible(entry, visible);
}

// The model's own HUD changes (model/ActivityData.h) reach the HUD the same way.
[[maybe_unused]] const bool kHudEntryHookInstalled = (ActivityData::SetHudEntryHook(&SetHudEntry), true);

}  // namespace

void ActivityData::MakeSureDataIsValid() {
    if (!m_IsValidData_FirstCharge) ActivityMsgSender::Request_Query_FirstCharge(1, false);
    if (!m_IsValidData_CellPhone) ActivityMsgSender::Request_Query_FirstCharge(2, false);
    if (!m_IsValidData_SevenDays) ActivityMsgSender::Request_Query_SevenDays(false);
    if (!m_IsValidData_PersistentActivity) ActivityMsgSender::Request_Query_PersistentActivity(false);
    if (!m_IsValidData_TimeLimitOnOffState) ActivityMsgSender::Query_OnOff_State_Request(false);
}

void ActivityData::ShowReward(const std::vector<PropBagInfo::Item>& items, const std::string& titleKey) {
    XmlFile& xml = XmlFile::Instance();
    auto shown = std::make_unique<RewardShown>();
    shown->items = items;
    shown->title = xml.GetFixedText(titleKey);
    shown->button = xml.GetFixedText("Activity_5");
    if (UIMgr* ui = UIMgr::Instance()) {
        engine::Transform* opened = ui->OpenUI("PackageGainPanel", false, "", false, 0);
        if (auto* panel = opened ? opened->gameObject()->GetComponent<PackageGainPanel>() : nullptr)
            panel->Init(0, shown->items, shown->title, shown->button, true, PackageGainPanel::OnConfirmBtnClick());
    }
    m_LastReward = std::move(shown);
    // Better-equipment check: one better piece is enough; the flag stays set.
    for (const PropBagInfo::Item& item : items) {
        int32_t no = item.GetPropNo();
        if (CommonUtils::IsEquip(no) && CommonUtils::CompareEquipVsHeroEquiped(no)) {
            AdvancedEquipTipData::set_GetEquipFromActivity(true);
        }
    }
}

void ActivityData::ShowRewardOfPropBag(const std::string& propBag, const std::string& titleKey) {
    const std::vector<PropBagInfo::Item>* items = XmlFile::Instance().GetPropBagItemList(propBag);
    if (!items) {
        Logger::LogError("[PropBag.xml] can not find bag:" + propBag);
        return;
    }
    ShowReward(*items, titleKey);
}

void ActivityData::ShowRewardOfBaseKey(const std::string& key, const std::string& titleKey) {
    const BaseInfo* base = XmlFile::Instance().GetBaseInfo(key);
    if (!base) return;
    ShowRewardOfPropBag(base->Amount, titleKey);
}

void ActivityData::Update_FirstCharge(uint8_t state) {
    if (!m_IsValidData_FirstCharge && state != 2 && m_State_IsFristShow && UG_Main::Instance() &&
        UserGuide::get_Instance() && !UserGuide::get_Instance()->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd)) {
        if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI("FirstChargeUIPanel");
        m_State_IsFristShow = false;
    }
    m_IsValidData_FirstCharge = true;
    m_State_FirstCharge = state;
    RequestRefreshData_FirstCharge();
    SetHudEntry(3, state != 2);
    SetDot(RedDotType::GIFPACKAGE_FIRSTCHARGE, state == 1);
}

void ActivityData::RequestRefreshData_FirstCharge() {
    if (m_StateUpdate_FirstCharge.Empty()) return;
    if (!m_IsValidData_FirstCharge) {
        ActivityMsgSender::Request_Query_FirstCharge(1, true);
        return;
    }
    m_StateUpdate_FirstCharge.Invoke(m_State_FirstCharge);
}

void ActivityData::ShowGetReward_FirstCharge() {
    Update_FirstCharge(2);
    ShowRewardOfBaseKey(m_PackageNo_FirstCharge, "Activity_4");
}

void ActivityData::Update_CellPhone(uint8_t state) {
    m_IsValidData_CellPhone = true;
    m_State_CellPhone = state;
    RequestRefreshData_CellPhone();
}

void ActivityData::RequestRefreshData_CellPhone() {
    if (m_StateUpdate_CellPhone.Empty()) return;
    if (!m_IsValidData_CellPhone) {
        ActivityMsgSender::Request_Query_FirstCharge(2, true);
        return;
    }
    m_StateUpdate_CellPhone.Invoke(m_State_CellPhone);
}

void ActivityData::ShowGetReward_CellPhone() {
    Update_CellPhone(2);
    ShowRewardOfBaseKey(m_PackageNo_CellPhone, "Activity_4");
}

void ActivityData::Update_SevenDays(uint8_t curDay, int32_t curLeftSeconds,
                                    const std::vector<std::shared_ptr<QuerySevenDayListRe>>& list) {
    m_IsValidData_SevenDays = true;
    m_DataList_SevenDays.clear();
    for (const auto& entry : list) {
        if (entry) m_DataList_SevenDays.push_back(entry);
    }
    m_CurrentDay_SevenDays = curDay;
    m_LeftSeconds_SevenDays = curLeftSeconds;
    SetHudEntry(1, m_LeftSeconds_SevenDays > 0);
    RefreshRedDotData_SevenDays();
    RequestRefreshData_SevenDays();
}

void ActivityData::RequestRefreshData_SevenDays() {
    if (!m_IsValidData_SevenDays) {
        ActivityMsgSender::Request_Query_SevenDays(true);
        return;
    }
    m_SevenDaysStateUpdateEvent.Invoke(m_CurrentDay_SevenDays, m_LeftSeconds_SevenDays, m_DataList_SevenDays);
}

void ActivityData::ShowGetReward_SevenDays(uint8_t day, int32_t no) {
    for (const auto& entry : m_DataList_SevenDays) {
        if (entry->getDay() == day && entry->getNo() == no) {
            entry->setIsGet(2);
            break;
        }
    }
    RefreshRedDotData_SevenDays();
    m_SevenDaysAwardStateUpdateEvent.Invoke(day, no, 2);
    const SevenDaysInfo* info = XmlFile::Instance().GetSevenDaysInfoByNo(day);
    if (!info) {
        Logger::LogError("[SevenDays.xml] can not find day:" + std::to_string(day));
        return;
    }
    const SevenDaysActivityInfo* act = info->GetActivityInfoByNo(no);
    if (!act) return;
    ShowRewardOfPropBag(act->PropBag, "Activity_19");
}

void ActivityData::Update_PersistentActivity(uint8_t available, int32_t totalCostNum,
                                             const std::vector<std::shared_ptr<QueryWonderListRe>>& list) {
    m_IsValidData_PersistentActivity = true;
    m_TouZiBtnState = available;
    m_TotalCostNum = totalCostNum;
    m_DataList_ChongZhi.clear();
    m_DataList_XiaoFei.clear();
    m_DataList_TouZi.clear();
    bool dot[4] = {false, false, false, false};
    for (const auto& record : list) {
        if (!record) continue;
        const PersistentActivityConfigData* row =
            XmlFile::Instance().GetPersistentActivityConfigDataByNo(record->getNo());
        if (!row) {
            Logger::LogError("[Wonder.xml] can not find no:" + std::to_string(record->getNo()));
            continue;
        }
        auto* target = ListOfType(row->Type);
        if (!target) {
            Logger::LogError("[Wonder.xml] unknown Type " + std::to_string(row->Type) +
                             " of no:" + std::to_string(record->getNo()));
            continue;
        }
        auto info = std::make_shared<PersistentActivityInfo>();
        info->ServerData = record;
        info->ConfigData = row;
        target->push_back(info);
        if (record->getIsGet() == 1) dot[row->Type] = true;
    }
    std::stable_sort(m_DataList_ChongZhi.begin(), m_DataList_ChongZhi.end(), PersistentActivityInfo::Compare);
    std::stable_sort(m_DataList_XiaoFei.begin(), m_DataList_XiaoFei.end(), PersistentActivityInfo::Compare);
    std::stable_sort(m_DataList_TouZi.begin(), m_DataList_TouZi.end(), PersistentActivityInfo::Compare);
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(std::vector<std::vector<uint8_t>>{
        {static_cast<uint8_t>(RedDotType::ACTIVITY_PERSISITENT_CHONGZHI), static_cast<uint8_t>(dot[1] ? 1 : 0)},
        {static_cast<uint8_t>(RedDotType::ACTIVITY_PERSISITENT_XIAOFEI), static_cast<uint8_t>(dot[2] ? 1 : 0)},
        {static_cast<uint8_t>(RedDotType::ACTIVITY_PERSISITENT_TOUZI), static_cast<uint8_t>(dot[3] ? 1 : 0)},
    });
    RequestRefreshData_PersistentActivity();
}

void ActivityData::RequestRefreshData_PersistentActivity() {
    if (!m_IsValidData_PersistentActivity) {
        ActivityMsgSender::Request_Query_PersistentActivity(true);
        return;
    }
    m_PersistentActivityUpdateEvent_Type1.Invoke(m_DataList_ChongZhi);
    m_PersistentActivityUpdateEvent_Type2.Invoke(m_DataList_XiaoFei);
    m_PersistentActivityUpdateEvent_Type3.Invoke(m_DataList_TouZi);
}

void ActivityData::ShowGetReward_PersistentActivity(int32_t no) {
    const PersistentActivityConfigData* row = XmlFile::Instance().GetPersistentActivityConfigDataByNo(no);
    if (!row) {
        Logger::LogError("[Wonder.xml] can not find no:" + std::to_string(no));
        return;
    }
    auto* list = ListOfType(row->Type);
    if (!list) return;
    std::shared_ptr<PersistentActivityInfo> found;
    bool on = false;
    for (const auto& info : *list) {
        if (info->ServerData->getNo() == no) {
            info->ServerData->setIsGet(2);
            found = info;
        }
        if (info->ServerData->getIsGet() == 1) on = true;
    }
    static constexpr RedDotType kDots[4] = {RedDotType::ACTIVITY_PERSISITENT_CHONGZHI,
                                            RedDotType::ACTIVITY_PERSISITENT_CHONGZHI,
                                            RedDotType::ACTIVITY_PERSISITENT_XIAOFEI,
                                            RedDotType::ACTIVITY_PERSISITENT_TOUZI};
    SetDot(kDots[row->Type], on);
    if (found && found->ConfigData) {
        ShowRewardOfPropBag(found->ConfigData->PropBag, "Activity_19");
        m_PersistentActivityAwardStateUpdateEvent.Invoke(no);
    }
}

void ActivityData::Update_BuyPlan_PersisitentActivity() {
    m_TouZiBtnState = 2;
    int32_t level = HeroData::Instance().GetMainHeroLevel();
    for (const auto& info : m_DataList_TouZi) {
        if (info->ConfigData && info->ConfigData->Goal <= level) info->ServerData->setIsGet(1);
    }
    RequestRefreshData_PersistentActivity();
}

void ActivityData::Update_TimeLimitOnOffState(const std::vector<std::shared_ptr<TimeActionTypeRe>>& list) {
    m_IsValidData_TimeLimitOnOffState = true;
    m_DirtyDataList_TimeLimitOnOffState.clear();
    bool anyOpen = false;
    for (const auto& record : list) {
        if (!record) continue;
        if (record->getActState() == 1) {
            m_Dict_TimeLimitOnOffState[record->getActNo()] = record;
            m_DirtyDataList_TimeLimitOnOffState.push_back(record);
            anyOpen = true;
        } else if (record->getActState() == 0) {
            m_Dict_TimeLimitOnOffState.erase(record->getActNo());
        }
    }
    if (anyOpen) m_HasOneTimeLimitActivity = true;
    for (const auto& record : m_DirtyDataList_TimeLimitOnOffState) {
        m_Dict_TimeLimitActivityInfo[record->getActNo()] = nullptr;
        ActivityMsgSender::Query_Package_Request(record->getActNo(), false);
    }
    SetHudEntry(2, m_HasOneTimeLimitActivity);
    // The map keeps ascending numeric order by itself.
    RequestRefreshData_TimeLimitActivityOnOffState();
}

void ActivityData::RequestRefreshData_TimeLimitActivityOnOffState() {
    if (!m_IsValidData_TimeLimitOnOffState) {
        ActivityMsgSender::Query_OnOff_State_Request(true);
        return;
    }
    OnOffStateUpdateEvent.Invoke();
}

void ActivityData::Update_TimeLimitActivityInfo(std::shared_ptr<QueryTimeActionSingleResp> resp) {
    if (!resp) return;
    auto it = m_Dict_TimeLimitActivityInfo.find(resp->getActNo());
    if (it == m_Dict_TimeLimitActivityInfo.end()) return;  // only activities announced open
    it->second = resp;
    for (const auto& reward : resp->getRewards()) {
        if (reward && reward->getIsGet() == 1) {
            SetDot(RedDotType::ACTIVITY_TIMELIMIT, true);
            break;
        }
    }
    RequestRefreshData_TimeLimitActivityInfo(resp->getActNo());
}

void ActivityData::RequestRefreshData_TimeLimitActivityInfo(int32_t no) {
    if (!m_IsValidData_TimeLimitOnOffState) {
        ActivityMsgSender::Query_OnOff_State_Request(true);
        return;
    }
    auto it = m_Dict_TimeLimitActivityInfo.find(no);
    if (it != m_Dict_TimeLimitActivityInfo.end() && it->second) OnOneActivityUpdateEvent.Invoke(no);
}

void ActivityData::Update_TimeLimitActivityAwardState(std::shared_ptr<GetTimeActionAwardResp> awardResp) {
    if (!awardResp) return;
    auto it = m_Dict_TimeLimitActivityInfo.find(awardResp->getActNo());
    if (it == m_Dict_TimeLimitActivityInfo.end() || !it->second) return;
    const auto& details = it->second;
    if (details->getActType() == 3) {
        OnGetWarriorInfoEvent.Invoke(awardResp);
        return;
    }
    for (const auto& reward : details->getRewards()) {
        if (!reward || reward->getRewardNo() != awardResp->getRewardNo()) continue;
        reward->setIsGet(0);
        if (!reward->getRewardItems().empty()) ShowReward(ParseRewardItems(reward->getRewardItems()), "Activity_19");
        OnOneAwardUpdateEvent.Invoke();
        return;
    }
}

void ActivityData::Fail_TimeLimitActivityAward(int32_t actNo) {
    auto it = m_Dict_TimeLimitActivityInfo.find(actNo);
    if (it == m_Dict_TimeLimitActivityInfo.end() || !it->second || it->second->getActType() != 3) return;
    OnWarriorDrawFailedEvent.Invoke(actNo);
}

}  // namespace game
