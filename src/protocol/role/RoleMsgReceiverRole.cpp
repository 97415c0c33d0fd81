// RoleMsgReceiver: the role's data after log-in (role detail, role information, daily counters),
// the end of the log-in road, and the stamina and energy recovery with the server's pushes.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "bridge/DataCollectionManager.h"
#include "bridge/VeskoPluginsUtils.h"
#include "city/MainUIPanel.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/pve/RobFirePanel.h"
#include "features/stages/TrainingPanel.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "login/ClickHeadInfo.h"
#include "model/ClientMessage.h"
#include "model/ActivityData.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "net/Client.h"
#include "net/GlobalConfig.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "net/records/RoleRecords.h"
#include "protocol/connection/ClientErrors.h"
#include "protocol/fight/PVPMsgSender.h"
#include "protocol/formation/FormationUISender.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/GlobalData.h"

namespace game {

namespace {

// Picks the role states for which OnRespRoleDetail asks to resume a fight. UserGuideDataReady
// later splits them: 2 and 7 end the log-in road there, while 4 and 5 still go on to the city.
bool IsCutOffFight(uint8_t state) {
    return state == 2 || state == 7 || state == 4 || state == 5;
}

// The recovery timer passes true to start the countdown again; the server's pushes pass false and
// leave the countdown alone. Each display is refreshed if it exists.
void RefreshSpAndEnergyDisplays(bool restartCountDown) {
    if (MainUIPanel* hud = MainUIPanel::get_Instance()) hud->UpdateSpAndEnergy();
    if (ClickHeadInfo* info = ClickHeadInfo::Instance()) {
        info->UpdateSpAndEnergy();
        if (restartCountDown) info->SetThewCutDown();
    }
}

}  // namespace

// Loads the whole role from one reply and then starts the rest of the log-in road. The order
// matters: the role information and isFightReconnect must be set before the tutorial step near the
// end, because UserGuideDataReady reads both and may run at once. A refused reply returns before
// any role data is touched.
void RoleMsgReceiver::OnRespRoleDetail(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto detail = std::dynamic_pointer_cast<RoleDetailResp>(body);
    if (!detail) throw std::runtime_error("reply without RoleDetailResp");
    if (detail->getResult() != 1) {
        ClientErrors::ResultError(detail->getResult());
        return;
    }
    RoleData& role = RoleData::Instance();
    // The record is stored, not copied out field by field: AutoUpdateSpAndEnergy and the two
    // pushes later change stamina and energy in this same object.
    role.set_RoleDetail(detail);
    std::shared_ptr<QueryRoleInfoResp> info = detail->getRoleInfo();
    if (!info) throw std::runtime_error("role detail without its role information");
    role.set_RoleInfoResp(info);

    GlobalData& data = GlobalData::get_Instance();
    if (data.ChannelName == "appstore") {
        // ordered_json writes the keys in the order they are added here, where the plain json type
        // would sort them. The account falls back to an empty text when there is no log-in record.
        nlohmann::ordered_json user;
        const auto& login = role.get_UserData();
        user["useraccount"] = login ? login->getAccount() : std::string();
        user["accountid"] = std::to_string(detail->getAccountId());
        user["username"] = info->getRoleName();
        user["serverid"] = std::to_string(detail->getServerId());
        user["gameid"] = std::to_string(GlobalConfig::GAME_ID);
        user["httpurl"] = GlobalData::appstorereceipturl;
        VeskoPluginsUtils::get_getInstance().InitAppStoreUserInfo(user.dump());
    }

    ActivityData::get_Instance().RefreshRedDotData_SevenDays();
    UpdateActivityLeftTimes(info->getExpLeftTimes1(), info->getExpLeftTimes2(), info->getExpLeftTimes3(),
                            info->getExpLeftTimes4(), info->getExpLeftTimes5(), info->getExpLeftTimes6(),
                            info->getMoneyLeftTimes(), info->getMutualFightTimes());

    // Bag: an empty item list leaves the chip red dot as it is.
    BagItemData& bag = BagItemData::Instance();
    if (!detail->getBagEquipList().empty()) bag.InitEquipDetailList(detail->getBagEquipList());
    if (!detail->getRoleBagList().empty()) {
        bag.InitBagItemList(detail->getRoleBagList());
        const auto* chips = bag.GetChipList();
        // Asked once the new item list is loaded. With no chips the dot is set to 0 straight away;
        // otherwise CheckCanComposedChip takes over.
        if (!chips || chips->empty()) {
            RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(
                static_cast<uint8_t>(RedDotType::BOTTOMLEFT_CHARACTER_SUIPIAN), 0);
        } else {
            bag.CheckCanComposedChip();
        }
    }

    // A real-time fight that was cut off is resumed first.
    const uint8_t state = info->getRoleCompetitionState();
    if (IsCutOffFight(state)) {
        Logger::Log("断线重连。。重连类型： " + std::to_string(state));
        // Set before the tutorial query below, since UserGuideDataReady uses this flag to tell
        // whether the fight takes the place of joining the city.
        role.isFightReconnect = true;
        PVPMsgSender::ReconnectFightReq();
    }

    // Heroes: the reply lists every hero, so the map is filled from it alone. A hero left over
    // from an earlier load or an id listed twice must not stop the log-in half way: the later
    // entry replaces the earlier one.
    HeroData::HeroDic& heroes = HeroData::Instance().GetHeroDic();
    // Emptied first, so that heroes of an earlier load that this reply does not list are gone.
    // Null entries in the list are skipped.
    heroes.Clear();
    for (const auto& hero : detail->getHeroList()) {
        if (!hero) continue;
        if (heroes.ContainsKey(hero->getHeroId())) {
            Logger::LogWarning("role detail lists hero " + std::to_string(hero->getHeroId()) +
                               " twice; the later entry is kept");
        }
        heroes.Add(hero->getHeroId(), hero);
    }

    NewPveData& pve = NewPveData::Instance();
    for (const auto& battle : detail->getBattleList()) pve.AddBattleDetailList(battle);
    pve.newUnlockedPass = detail->getNewBattle();
    for (const auto& chapter : detail->getChapterList()) pve.AddChapterPrize(chapter);

    for (const auto& soldier : detail->getSoldierList()) {
        if (soldier) SoldierData::Instance().SetSoldierLevel(soldier->getSoldierType(), soldier->getLevel());
    }

    FormationUISender::SendQueryFormationInfoRequest();
    // Without a tutorial object there is no progress to wait for: the road goes on at once.
    if (UserGuide* guide = UserGuide::Instance()) {
        // The road continues in UserGuideDataReady once the progress has come, so the lines below
        // do not rely on the city having been joined.
        guide->SendQueryUserGuideProgressReq(
            role.GetRoleId(), UserGuide::QueryUserGuideCallback(this, &RoleMsgReceiver::UserGuideDataReady));
    } else {
        UserGuideDataReady();
    }

    DataCollectionManager::Instance().SubmitCollect(DataCollectType::CREATE_ROLE);
    // The role is loaded, so no reconnection notice counts as pending any more;
    // OnReconnectServerResp clears the same flag on its own path.
    Client::GameSocket().isSendReconnect = false;
    DataCollectionManager::Instance().SubmitCollect(DataCollectType::LOGIN);

    if (auto timers = TimerManager::Instance()) {
        timers->AddTimerRepeat(
            kSkillPointTimer, 5.0f,
            TimerManager::TimerManagerHandler(this, &RoleMsgReceiver::AutoUpgradeSkillPoint));
    }
}

// Decides where the role goes after log-in: back to its fight, into the tutorial's first fight, or
// into the city. With isFightReconnect set, state 2 returns here and leaves the way to the resumed
// fight, while state 4 goes on. With the flag clear the state does not matter. Missing role
// information counts as state 0.
void RoleMsgReceiver::UserGuideDataReady() {
    RoleData& role = RoleData::Instance();
    const auto& info = role.get_RoleInfoResp();
    const uint8_t state = info ? info->getRoleCompetitionState() : 0;
    if (state != 4 && state != 5 && role.isFightReconnect) return;
    UserGuide* guide = UserGuide::Instance();
    UG_Main* main = UG_Main::Instance();
    // The first fight needs the guide, its main object and the pending step together; if one is
    // missing the role joins the city as usual.
    if (guide && main && guide->NeedShowOut(UserGuide::STEP::Finish_FirstFightWin)) {
        main->UserGuideSwitchToFirstFight();
        return;
    }
    SceneMsgSender::JoinScene(false, 0);
}

// Shared by the role detail and role information replies, so both store the counters alike. The
// values go into RoleData before the open panels are told, so a panel that reads RoleData while
// updating sees the new ones.
void RoleMsgReceiver::UpdateActivityLeftTimes(uint8_t exp1, uint8_t exp2, uint8_t exp3, uint8_t exp4,
                                              uint8_t exp5, uint8_t exp6, uint8_t money,
                                              uint8_t mutualFightTimes) {
    RoleData& role = RoleData::Instance();
    role.set_ExpLeftTimes1(exp1);
    role.set_ExpLeftTimes2(exp2);
    role.set_ExpLeftTimes3(exp3);
    role.set_ExpLeftTimes4(exp4);
    role.set_ExpLeftTimes5(exp5);
    role.set_ExpLeftTimes6(exp6);
    role.set_MoneyLeftTimes(money);
    role.set_MutualFightTimes(mutualFightTimes);
    if (RobFirePanel* open = RobFirePanel::Instance()) open->LeftTimesUpdated(money);
    if (TrainingPanel* training = TrainingPanel::Instance()) training->LeftTimesUpdated(exp1);
}

// Renews the role information and counters without the log-in steps of OnRespRoleDetail: no bag,
// heroes, timers or city. The refresh event goes out last, when the record and the counters are
// both in place.
void RoleMsgReceiver::OnRespRoleInfo(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto info = std::dynamic_pointer_cast<QueryRoleInfoResp>(body);
    if (!info) throw std::runtime_error("reply without QueryRoleInfoResp");
    if (info->getResult() != 1) {
        ClientErrors::ResultError(info->getResult());
        return;
    }
    RoleData::Instance().set_RoleInfoResp(info);
    ActivityData::get_Instance().RefreshRedDotData_SevenDays();
    UpdateActivityLeftTimes(info->getExpLeftTimes1(), info->getExpLeftTimes2(), info->getExpLeftTimes3(),
                            info->getExpLeftTimes4(), info->getExpLeftTimes5(), info->getExpLeftTimes6(),
                            info->getMoneyLeftTimes(), info->getMutualFightTimes());
    ClientMessage::DispatchRefreshRoleData();
}

// Timer tick that recovers stamina and energy locally between the server's pushes. Each value
// gains at most one point per tick, and its recover time moves on by exactly one interval, not to
// the present, so the time left over still counts. For example, with an interval of 360000 ms and
// 800000 ms elapsed, this tick adds one point and leaves 440000, the next adds another and leaves
// 80000, and then the value waits.
void RoleMsgReceiver::AutoUpdateSpAndEnergy() {
    RoleData& role = RoleData::Instance();
    // Held by value, so the record outlives this call even if RoleData lets go of it meanwhile.
    const std::shared_ptr<RoleDetailResp> detail = role.get_RoleDetail();
    if (!detail) {
        // No role any more (the caches were cleared): the timer ends. Between the log-in reply
        // and the role detail there is nothing to recover yet, but the timer must survive a
        // detail that takes longer than one tick, or stamina would never recover this session.
        if (!role.get_UserData()) {
            if (auto timers = TimerManager::Instance()) timers->Destroy(kSpTimer, false);
        }
        return;
    }
    // Returns only when both values are full; with one of them full, the other still recovers
    // below.
    if (detail->getSp() >= maxSp && detail->getEnergy() >= maxEg) return;
    // One interval in milliseconds, as a 32-bit product.
    if (detail->getSp() < maxSp) {
        // Multiplying as unsigned avoids signed overflow, which is undefined. An addSpTime up to
        // 2147483 gives a positive interval; beyond that the product no longer fits in int32_t.
        const int32_t interval = static_cast<int32_t>(static_cast<uint32_t>(addSpTime) * 1000u);
        if (GlobalData::get_Instance().GetSystemTime() - detail->getLastRecoverSpTime() >= interval) {
            detail->setSp(detail->getSp() + 1);
            detail->setLastRecoverSpTime(detail->getLastRecoverSpTime() + interval);
        }
    }
    if (detail->getEnergy() < maxEg) {
        const int32_t interval = static_cast<int32_t>(static_cast<uint32_t>(addEgTime) * 1000u);
        if (GlobalData::get_Instance().GetSystemTime() - detail->getLastRecoverEnergyTime() >= interval) {
            detail->setEnergy(detail->getEnergy() + 1);
            detail->setLastRecoverEnergyTime(detail->getLastRecoverEnergyTime() + interval);
        }
    }
    // Runs on each tick while a value is below its maximum, even when no point was added, so the
    // countdown keeps following the recover times.
    RefreshSpAndEnergyDisplays(true);
}

// Target of the repeating timer that OnRespRoleDetail starts after a successful load.
void RoleMsgReceiver::AutoUpgradeSkillPoint() {
    NewHerosUIPanel::UpdateRoleSkillTech();
}

// The pushed stamina is the new total, not a difference, and replaces whatever the local timer had
// counted. It needs the loaded role detail, so a push that comes before it throws.
void RoleMsgReceiver::OnRespUpdateSp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* push = dynamic_cast<NotifyRefSpResp*>(body.get());
    const std::shared_ptr<RoleDetailResp> detail = RoleData::Instance().get_RoleDetail();
    if (!push || !detail)
        throw std::runtime_error("stamina push without its record or without a role detail");
    detail->setSp(push->getSp());
    // Flag 0 also brings a new starting time for the recovery; with another value the interval
    // already running continues from its old start.
    if (push->getRefFlag() == 0) detail->setLastRecoverSpTime(push->getLastRefSpTime());
    RefreshSpAndEnergyDisplays(false);
}

// Energy follows the same rules as OnRespUpdateSp: a total that overwrites the local count, and a
// new recover time only with flag 0.
void RoleMsgReceiver::OnRespUpdateEg(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* push = dynamic_cast<NotifyRefEgResp*>(body.get());
    const std::shared_ptr<RoleDetailResp> detail = RoleData::Instance().get_RoleDetail();
    if (!push || !detail) throw std::runtime_error("energy push without its record or without a role detail");
    detail->setEnergy(push->getEnergy());
    if (push->getRefFlag() == 0) detail->setLastRecoverEnergyTime(push->getLastRefEgTime());
    RefreshSpAndEnergyDisplays(false);
}

}  // namespace game
