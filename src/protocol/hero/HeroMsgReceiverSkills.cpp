// HeroMsgReceiver: the skill level-up reply, the skill point notice and the skill point timer.
#include <string>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "protocol/ModeReply.h"
#include "protocol/connection/ClientErrors.h"
#include "protocol/hero/HeroMsgReceiver.h"
#include "protocol/role/RoleMsgReceiver.h"

namespace game {

namespace {
constexpr float kSkillPointPeriod = 5.0f;
}

// Takes no arguments and is static, so its address can serve directly as the timer's handler.
void HeroMsgReceiver::AutoUpgradeSkillPoint() {
    NewHerosUIPanel::UpdateRoleSkillTech();
}

// Applies what belongs to the role first (resources, skill points, the recovery time and the
// timer) and only then requires the hero. A reply for an unknown hero therefore still leaves the
// skill points up to date.
void HeroMsgReceiver::OnRespUpgradeSkill(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeSucceeded<HeroSkillUpResp>(id, body);
    if (!resp) return;
    RoleData& role = RoleData::Instance();
    role.UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    std::shared_ptr<HeroDetailRe> hero = HeroData::Instance().GetDetailHeroInfo(resp->getHeroId());
    if (hero && hero->getHeroInfo()) hero->getHeroInfo()->setFightValue(resp->getFightValue());
    const std::shared_ptr<RoleDetailResp>& detail = role.get_RoleDetail();
    // The points and their last recovery time are stored together, because regenerated points are
    // counted from that time.
    if (detail) {
        detail->setTech(resp->getTech());
        detail->setLastRecoverTechTime(resp->getLastRecoverTechTime());
    }
    NewHeroDetailUIlPanel* detailScreen = NewHeroDetailUIlPanel::get_Instance();
    // Out of points while the skill panel is hidden: the points are recomputed every five seconds
    // (one timer of that name at most; the role receiver's does the same).
    if (resp->getTech() < 1 && detailScreen && !detailScreen->SkillPanelShown()) {
        engine::Ref<TimerManager> timers = TimerManager::Instance();
        // The name is shared with the role receiver, so this check also finds a timer started
        // there and keeps a second one from being added.
        if (timers && !timers->IsRunning(RoleMsgReceiver::kSkillPointTimer))
            timers->AddTimerRepeat(RoleMsgReceiver::kSkillPointTimer, kSkillPointPeriod,
                                   TimerManager::TimerManagerHandler(&HeroMsgReceiver::AutoUpgradeSkillPoint));
    }
    // This return must stay below the role updates and the timer start. Moving it up would drop
    // them whenever the hero is missing.
    if (!hero) {
        Logger::LogError("message " + std::to_string(id) + ": hero " + std::to_string(resp->getHeroId()) +
                         " is not in the hero list, no hero changed");
        return;
    }
    // The local list holds shared pointers to the hero's own skill records. Changing a level
    // through it reaches the hero directly; only adding an entry needs the list written back.
    RecordList<HeroSkillRe> skills = hero->getSkillList();
    bool found = false;
    for (const auto& skill : skills)
        if (skill && skill->getSkillNo() == resp->getSkillNo()) {
            skill->setSkillLevel(resp->getSkillLevel());
            found = true;
            break;
        }
    // A skill the hero did not have is appended with the level from the reply. The count is read
    // from the stored list afterwards, so three skills and a new one give a count of 4.
    if (!found) {
        auto learned = std::make_shared<HeroSkillRe>();
        learned->setSkillNo(resp->getSkillNo());
        learned->setSkillLevel(resp->getSkillLevel());
        skills.push_back(learned);
        hero->setSkillList(std::move(skills));
        hero->setSkillCount(static_cast<int32_t>(hero->getSkillList().size()));
    }
    AudioManager* audio = AudioManager::Instance();
    // The skill list is already updated here, so the redraw shows the new level. The detail screen
    // and the tabbed panel are checked separately, and the audio manager may be absent as well.
    if (detailScreen) {
        detailScreen->InitSkillData();
        detailScreen->ShowSkillUpTips();
        detailScreen->ResetSkillPanelTips();
        if (audio) audio->PlayUIAudio(kSkillUpSound);
    }
    if (HeroDetailPanel* tabbed = HeroDetailPanel::Instance()) {
        tabbed->UpdateHeroSkilInfo();
        tabbed->ShowSkillUpTips();
        if (audio) audio->PlayUIAudio(kSkillUpSound);
    }
    FightValueNotice();
}

// Carries no result to check: the notice's values are simply stored. Without a role detail there
// is nowhere to keep them, so the screen is not refreshed either.
void HeroMsgReceiver::OnRefreshSkillPoint(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto notice = ModeReply<NotifyRefTechResp>(id, body);
    if (!notice) return;
    RoleData& role = RoleData::Instance();
    const std::shared_ptr<RoleDetailResp>& detail = role.get_RoleDetail();
    if (!detail) {
        Logger::LogError("message " + std::to_string(id) + ": no role detail to store the skill points in");
        return;
    }
    detail->setTech(notice->getTech());
    // The notice names this time differently, but it goes into the same field that a skill
    // level-up fills.
    detail->setLastRecoverTechTime(notice->getLastRefTechTime());
    // The purchase counter lives on the role information inside the detail, which may be missing
    // while the detail itself exists.
    if (const auto& info = detail->getRoleInfo()) info->setBuySkillPointTime(notice->getBuyTimeNum());
    // An open screen is not enough: the skill data is redrawn only once its skill panel has been
    // set up.
    if (NewHeroDetailUIlPanel* screen = NewHeroDetailUIlPanel::get_Instance(); screen && screen->GetIsSkillPanelInit())
        screen->InitSkillData();
}

// Only a failure has an effect here; a result of 1 or a reply that ModeReply does not return
// changes nothing.
void HeroMsgReceiver::OnRespBuySkillPoint(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeReply<BuTechResp>(id, body);
    if (resp && resp->getResult() != 1) ClientErrors::ResultError(resp->getResult());
}

void HeroMsgReceiver::OnRespQuerySkillPoint(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeReply<QueryTechResp>(id, body);
    if (resp && resp->getResult() != 1) ClientErrors::ResultError(resp->getResult());
}

}  // namespace game
