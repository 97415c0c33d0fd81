// HeroMsgReceiver: the chest replies (the free-draw state, a draw), the recruit list and the camp
// position purchase.
#include <string>

#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/bag/ChestManager.h"
#include "features/bag/HeroRecruitUI.h"
#include "features/bag/NewChestUIPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "model/RoleData.h"
#include "net/records/ChestRecords.h"
#include "net/records/FormationRecords.h"
#include "net/records/RoleRecords.h"
#include "protocol/ModeReply.h"
#include "protocol/connection/ClientErrors.h"
#include "protocol/hero/HeroMsgReceiver.h"
#include "tables/XmlFile.h"
#include "ui/FightValueChangePanel.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

// Source type under which the draw bonus is credited to the role through UpdateSourceNum.
constexpr uint8_t kSilver = 1;

// The ten free-draw values as the chest screen and clock take them: cool-downs in seconds.
template <class Reply>
ChestFreeTimes FreeTimesOf(const Reply& r) {
    // The query reply and the draw reply carry the same getters, so one template serves both and
    // the screen and the clock get the same units from either. The minute value is multiplied by
    // 60 and the two hour values by 3600: 10 becomes 600 and 24 becomes 86400. The limits, counts
    // and last times are passed on unchanged.
    ChestFreeTimes t;
    t.chestLimit = r.getChestLimit();
    t.chestMoneyNum = r.getChestMoneyNum();
    t.lastChestMoneyTime = r.getLastChestMoneyTime();
    t.lastChestCoinTime = r.getLastChestCoinTime();
    t.lastRecruitHeroTime = r.getLastRecruitHeroTime();
    t.chestMoneySpaceTime = static_cast<int32_t>(r.getChestMoneySpaceTime()) * 60;
    t.chestCoinSpaceTime = static_cast<int32_t>(r.getChestCoinSpaceTime()) * 3600;
    t.recruitHeroSpaceTime = static_cast<int32_t>(r.getRecruitHeroSpaceTime()) * 3600;
    t.oneRecruitCoinOpTimes = r.getOneRecruitCoinOpTimes();
    t.oneRecrutiHeroNum = r.getOneRecrutiHeroNum();
    return t;
}

}  // namespace

// Hands one converted set of values to both the chest screen and the chest clock. Either may be
// absent and is then skipped, so the clock is filled even while the screen is closed. A draw uses
// ResetFreeTimes on the same two objects instead.
void HeroMsgReceiver::OnRespQueryChest(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeSucceeded<QueryChestResp>(id, body);
    if (!resp) return;
    const ChestFreeTimes times = FreeTimesOf(*resp);
    if (NewChestUIPanel* screen = NewChestUIPanel::Instance()) screen->InitFreeTimes(times);
    if (ChestManager* clock = ChestManager::Instance()) clock->InitFreeTimes(times);
}

// Uses ModeReply and checks the result itself, because a refused draw must also restore the screen
// through DrawRefused. On success the role's resources are updated first, then the result is
// shown, then the free-draw times are reset on the screen and the clock.
void HeroMsgReceiver::OnRespChestItem(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = ModeReply<ChestItemResp>(id, body);
    if (!resp) return;
    NewChestUIPanel* screen = NewChestUIPanel::Instance();
    if (resp->getResult() != 1) {
        ClientErrors::ResultError(resp->getResult());
        // The draw can be tried again: the gate and the toggle open, and page 1 and page 2's
        // picture, bar and back button come back, as closing a result does.
        if (screen) screen->DrawRefused();
        return;
    }
    RoleData& role = RoleData::Instance();
    role.UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    const uint8_t kind = resp->getAction();
    // Kinds 1 and 2 earn no silver. Above that the parity picks the row: kind 3 is odd and reads
    // Condition428, kind 4 is even and reads Condition429.
    if (kind > 2) {
        const char* row = kind % 2 == 1 ? kOddChestBonus : kEvenChestBonus;
        const BaseInfo* base = XmlFile::Instance().GetBaseInfo(row);
        // A missing row and an amount that does not parse both end in nullopt and are logged. Only
        // the bonus is lost then; the drawn items are still shown below.
        if (std::optional<int32_t> amount = base ? ParseInt32(base->Amount) : std::nullopt)
            role.UpdateSourceNum(kSilver, *amount);
        else
            Logger::LogError("message " + std::to_string(id) + ": the Base row \"" + row +
                             "\" has no whole amount, no silver bonus");
    }
    // The vector shares the reply's item records and is moved into ShowResult, so it must not be
    // used after that call.
    std::vector<std::shared_ptr<ChestItemRe>> items(resp->getList().begin(), resp->getList().end());
    const ChestFreeTimes times = FreeTimesOf(*resp);
    if (screen) {
        screen->ShowResult(kind, std::move(items));
        screen->ResetFreeTimes(times);
    }
    // Outside the screen check, so the clock restarts its cool-downs even if the chest screen was
    // closed before the reply came.
    if (ChestManager* clock = ChestManager::Instance()) clock->ResetFreeTimes(times);
}

// Nothing is stored in a model here: the recruit screen receives the whole reply, and without an
// open screen the reply has no effect.
void HeroMsgReceiver::OnRespRecruitHero(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeReply<QueryRecruitHeroResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != 1) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    if (HeroRecruitUI* screen = HeroRecruitUI::Instance()) screen->InitHero(resp);
}

void HeroMsgReceiver::OnBuyFightDeployResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeSucceeded<BuyDeployPosResp>(id, body);
    if (!resp) return;
    RoleData& role = RoleData::Instance();
    // The resource change comes before the role detail check, so it is applied even when there is
    // no detail to hold the positions.
    role.UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    if (const auto& detail = role.get_RoleDetail())
        detail->setDeployPosOpenStr(resp->getDeployPosOpenStr());
    else
        Logger::LogError("message " + std::to_string(id) + ": no role detail to store the camp positions in");
    // Without the line-up screen there is nothing to redraw and no success dialog; only the
    // fight-value check remains.
    NewHerosUIPanel* lineUp = NewHerosUIPanel::get_Instance();
    if (!lineUp) {
        FightValueChangePanel::ShowIfChange();
        return;
    }
    // The redraw depends on the mode the line-up was opened in; a mode other than campaign or
    // training takes the general one. The new position string is stored above, before any redraw
    // starts.
    switch (lineUp->getOPType()) {
        case NewHerosUIPanel::OperateType::CAMPAIGN: lineUp->InitCampaignFetterData(); break;
        case NewHerosUIPanel::OperateType::TRAINING: lineUp->InitTrainingFetterData(); break;
        default: lineUp->InitFetterData(); break;
    }
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText("NewHero_Hero_Buy_Camp_Success"));
    FightValueChangePanel::ShowIfChange();
}

}  // namespace game
