/*
 * Applies the server's hero replies to the stored heroes and to whichever screens are open. A
 * typical handler closes the wait panel, checks the result, finds the stored hero by the id in the
 * reply, replaces its info, refreshes the screens and ends with the notice about a changed fight
 * value. The handlers share the hero map in HeroData, which the query reply fills and the merge
 * reply extends. Screens are looked up anew for each reply, since they may not exist at that
 * moment.
 */
#include "protocol/hero/HeroMsgReceiver.h"

#include <string>

#include "audio/AudioManager.h"
#include "city/MainUIPanel.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/hero/AwakeningResultUIPanel.h"
#include "features/hero/HeroBreakUIPanel.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/HeroUpStarSuccessUIPanel.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/ActivityData.h"
#include "model/ClientMessage.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "protocol/ModeReply.h"
#include "protocol/connection/ClientErrors.h"
#include "ui/FightValueChangePanel.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeroMsgReceiver);

namespace {

constexpr int32_t kSuccess = 1;
constexpr int32_t kTutorialEnd = 44;

// Gives the typed reply only if its result is success. A refused request shows its error text
// here, so callers simply return on null. A handler with more to do on failure, such as
// OnHeroLevelUpResp, calls ModeReply itself.
template <class T>
std::shared_ptr<T> Succeeded(int32_t id, const std::shared_ptr<MessageBody>& body) {
    auto resp = ModeReply<T>(id, body);
    if (!resp) return nullptr;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return nullptr;
    }
    return resp;
}

// The stored hero the reply's record names; none (or no record): logged, null.
std::shared_ptr<HeroDetailRe> StoredHero(int32_t id, const std::shared_ptr<HeroInfoRe>& info) {
    if (!info) {
        Logger::LogError("message " + std::to_string(id) + ": the reply carries no hero, no hero changed");
        return nullptr;
    }
    // Callers rely on getting the stored record itself: they write the new info through this
    // pointer and do not put the hero back into the map.
    std::shared_ptr<HeroDetailRe> hero = HeroData::Instance().GetDetailHeroInfo(info->getHeroId());
    if (!hero)
        Logger::LogError("message " + std::to_string(id) + ": hero " + std::to_string(info->getHeroId()) +
                         " is not in the hero list, no hero changed");
    return hero;
}

// Opens the result screen `name` and returns its component T, or null.
template <class T>
T* OpenResult() {
    // Null has three causes: no UI manager, a screen that did not open, or an opened object
    // without the component T. T has to supply kPanelName.
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* shown = ui ? ui->OpenUI(T::kPanelName) : nullptr;
    return shown ? shown->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// Holds the notice back while the line-up screen exists in campaign mode. The query and star-up
// handlers call ShowIfChange directly, so this exception does not apply to them.
void HeroMsgReceiver::FightValueNotice() {
    if (NewHerosUIPanel* lineUp = NewHerosUIPanel::get_Instance();
        lineUp && lineUp->getOPType() == NewHerosUIPanel::OperateType::CAMPAIGN)
        return;
    FightValueChangePanel::ShowIfChange();
}

void HeroMsgReceiver::Awake() {
    InitNetMessage();
}

void HeroMsgReceiver::InitNetMessage() {
    Client::NetMessageRegist(ServerMessage::SERVER_QUERY_HERO_RESP, &HeroMsgReceiver::OnQueryHeroResp);
    Client::NetMessageRegist(ServerMessage::SERVER_HERO_STAR_UP_RESP, &HeroMsgReceiver::OnHeroStarUp);
    Client::NetMessageRegist(ServerMessage::SERVER_HERO_LEVEL_UP_RESP, &HeroMsgReceiver::OnHeroLevelUpResp);
    Client::NetMessageRegist(ServerMessage::SERVER_OPERATE_EQUIP_RESP, &HeroMsgReceiver::OnOperateEquipResp);
    Client::NetMessageRegist(ServerMessage::SERVER_HELO_SKILL_UP_RESP, &HeroMsgReceiver::OnRespUpgradeSkill);
    Client::NetMessageRegist(ServerMessage::SERVER_MERGE_HERO_RESP, &HeroMsgReceiver::OnRespMergeHero);
    Client::NetMessageRegist(ServerMessage::SERVER_QUERY_CHEST_RESP, &HeroMsgReceiver::OnRespQueryChest);
    Client::NetMessageRegist(ServerMessage::SERVER_CHEST_RESP, &HeroMsgReceiver::OnRespChestItem);
    Client::NetMessageRegist(ServerMessage::SERVER_GEM_COMPOSE_RESP, &HeroMsgReceiver::OnRespGemCompose);
    Client::NetMessageRegist(ServerMessage::SERVER_GEM_MOSAIC_RESP, &HeroMsgReceiver::OnRespGemMosaic);
    Client::NetMessageRegist(ServerMessage::SERVER_HELO_COLOR_UP_RESP, &HeroMsgReceiver::OnRespHeroRouse);
    Client::NetMessageRegist(ServerMessage::SERVER_RECRUIT_HERO_RESP, &HeroMsgReceiver::OnRespRecruitHero);
    Client::NetMessageRegist(ServerMessage::HELO_PROP_USE_RESP, &HeroMsgReceiver::OnHeroPropUseResp);
    Client::NetMessageRegist(ServerMessage::BUY_FIGHT_DEPLOY_RESP, &HeroMsgReceiver::OnBuyFightDeployResp);
    Client::NetMessageRegist(ServerMessage::NOTIFY_REF_TECH_RESP, &HeroMsgReceiver::OnRefreshSkillPoint);
}

void HeroMsgReceiver::OnQueryHeroResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Succeeded<QueryHeroResp>(id, body);
    if (!resp) return;
    HeroData& heroes = HeroData::Instance();
    HeroData::HeroDic& map = heroes.GetHeroDic();
    // The id string and the list together select one of three cases: no ids means the list is the
    // full set, ids with a list mean heroes to add, and ids with an empty list mean heroes to
    // remove.
    const std::string& idStr = resp->getIdStr();
    if (idStr.empty()) {
        // The map is emptied first, so heroes absent from the full list disappear; an empty list
        // leaves no heroes at all.
        map.Clear();
        for (const auto& hero : resp->getList())
            if (hero) map.Add(hero->getHeroId(), hero);
    } else if (!resp->getList().empty()) {
        // No clearing here: heroes the reply does not mention stay in the map.
        for (const auto& hero : resp->getList())
            if (hero) map.Add(hero->getHeroId(), hero);
    } else {
        // With "12,,x7", hero 12 is removed, the empty part is skipped silently, and "x7" is
        // logged and skipped; one bad part does not stop the others.
        for (const std::string& part : SplitStrings(idStr, ',')) {
            if (part.empty()) continue;
            if (std::optional<int32_t> heroId = ParseInt32(part)) {
                map.Remove(*heroId);
            } else {
                Logger::LogError("message " + std::to_string(id) + ": \"" + part + "\" of \"" + idStr +
                                 "\" is not a hero id, skipped");
            }
        }
    }
    // The main hero is the first one with deploy status 1, and it is sought in this reply, not in
    // the map. A removal reply, whose list is empty, therefore ends at the fight value notice
    // below.
    std::shared_ptr<HeroDetailRe> mainHero;
    for (const auto& hero : resp->getList())
        if (hero && hero->getHeroInfo() && hero->getHeroInfo()->getDeployStatus() == 1) {
            mainHero = hero;
            break;
        }
    if (!mainHero) {
        FightValueChangePanel::ShowIfChange();
        return;
    }
    // Only a rise counts: with 20 as the previous level, 21 triggers the updates and 20 does not.
    // The upgrade event also needs the main UI to exist, while the award state is refreshed either
    // way.
    if (heroes.get_PreMainHeroLv() < mainHero->getHeroInfo()->getHeroLevel()) {
        if (MainUIPanel::get_Instance()) ClientMessage::DispatchMainHeroUpgradeEvent();
        ActivityData::get_Instance().UpdateAwardState_TouZi_WhileHeroLvChanged();
    }
    // The new record is handed over before the refresh, so the screen does not redraw the old one.
    if (HeroDetailPanel* screen = HeroDetailPanel::Instance()) {
        screen->SetShowData(mainHero);
        screen->UpdateHeroDetails(false);
    }
    FightValueChangePanel::ShowIfChange();
}

void HeroMsgReceiver::OnHeroLevelUpResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    // Closed before anything is decoded, so none of the early returns below can leave the panel
    // up.
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = ModeReply<HeroUpgradeResp>(id, body);
    if (!resp) return;
    NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::get_Instance();
    // Checked here rather than through Succeeded, because a refused upgrade also has to refresh
    // the button on the detail screen.
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        if (detail) detail->RefreshUpgradeButton(true);
        return;
    }
    // Booked before the hero is looked up, so the resource change counts even if the reply's hero
    // is not in the list.
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    const std::shared_ptr<HeroInfoRe>& info = resp->getHeroInfo();
    std::shared_ptr<HeroDetailRe> hero = StoredHero(id, info);
    if (!hero) return;
    // The stored hero is updated before any screen is refreshed, so a screen that reads HeroData
    // finds the new info.
    hero->setHeroInfo(info);
    HeroBreakUIPanel* breakScreen = HeroBreakUIPanel::Intance();
    if (breakScreen) {
        breakScreen->SetHeroInfoRe(info);
        breakScreen->RefreshItemNum();
        breakScreen->SetEffect();
    }
    if (detail) {
        detail->SetHeroInfoRe(info);
        detail->RefreshUpgradeLvBtn(true);
        // With the break screen open, the detail screen just receives the info and the break
        // screen is flagged; tips, sound and the rebuilding of the detail panels are left out.
        // Without it, the detail screen does all of that at once.
        if (breakScreen) {
            breakScreen->isUpLevel = true;
        } else {
            detail->InitAwakeData();
            detail->ShowUpTips();
            detail->ResetSkillPanelTips();
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(kLevelUpSound);
            // Panels that have not been initialised yet are left alone instead of being built by
            // this reply.
            if (detail->GetIsDetailPanleInit()) detail->InitDetailData();
            if (detail->GetIsSkillPanelInit()) detail->InitSkillData();
            detail->InitCardData();
        }
        UG_Main* tutorial = UG_Main::Instance();
        UserGuide* guide = UserGuide::Instance();
        // The check needs both tutorial objects, and then either NeedShowOut agreeing for
        // kTutorialEnd or a pending function guide check.
        if (tutorial && guide && (guide->NeedShowOut(kTutorialEnd) || guide->needCheckFunctionGuide))
            tutorial->CheckAfterHeroLevelUpInNewHeroDetailUIlPanel();
    }
    FightValueNotice();
}

void HeroMsgReceiver::OnHeroStarUp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = Succeeded<HeroStarUpResp>(id, body);
    if (!resp) return;
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    const std::shared_ptr<HeroInfoRe>& info = resp->getHeroInfo();
    std::shared_ptr<HeroDetailRe> hero = StoredHero(id, info);
    if (!hero) return;
    // Holds its own reference to the old info, because setHeroInfo below replaces the one in the
    // hero; the result screen receives both old and new.
    std::shared_ptr<HeroInfoRe> previous = hero->getHeroInfo();
    if (auto* result = OpenResult<HeroUpStarSuccessUIPanel>()) result->Init(previous, info);
    hero->setHeroInfo(info);
    if (NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::get_Instance()) detail->SetHeroInfoRe(info);
    FightValueChangePanel::ShowIfChange();
}

void HeroMsgReceiver::OnRespHeroRouse(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = Succeeded<HeroColorUpResp>(id, body);
    if (!resp) return;
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    const std::shared_ptr<HeroInfoRe>& info = resp->getHeroInfo();
    std::shared_ptr<HeroDetailRe> hero = StoredHero(id, info);
    if (!hero) return;
    // Taken before the info is replaced; the reference keeps the old values alive for the result
    // screen.
    std::shared_ptr<HeroInfoRe> previous = hero->getHeroInfo();
    // The awakening used up the materials in the slots.
    hero->setEquipCount(0);
    hero->setEquipList({});
    hero->setHeroInfo(info);
    // By now the stored hero holds the new info, so the old one has to be passed in. The star-up
    // handler opens its screen before that step and passes both.
    if (auto* result = OpenResult<AwakeningResultUIPanel>()) result->InitAwakenUpData(previous);
    if (NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::get_Instance()) detail->SetHeroInfoRe(info);
    FightValueNotice();
}

void HeroMsgReceiver::OnHeroPropUseResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = Succeeded<HeroPropUseResp>(id, body);
    if (!resp) return;
    const std::shared_ptr<HeroInfoRe>& info = resp->getHeroInfo();
    std::shared_ptr<HeroDetailRe> hero = StoredHero(id, info);
    if (!hero) return;
    // Read before the info is replaced, or the comparison below would see no rise. A hero without
    // info counts as level 0, so any positive level is then a rise.
    const int16_t levelBefore = hero->getHeroInfo() ? hero->getHeroInfo()->getIntimacyLevel() : 0;
    hero->setHeroInfo(info);
    NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::get_Instance();
    // A reply for another hero than the screen shows (paged on meanwhile) leaves the screen.
    if (detail && detail->heroInfoRe && detail->heroInfoRe->getHeroId() != info->getHeroId()) detail = nullptr;
    // The stored hero is already updated at this point, so leaving the screen alone loses nothing
    // from the reply.
    if (detail) {
        detail->SetHeroInfoRe(info);
        if (detail->GetIsCloselyPanleInit()) {
            detail->RefreshCloseProgress();
            // Going from 3 to 4 shows the tips and refills the panels that depend on the level;
            // staying at 3 refreshes just the progress.
            if (info->getIntimacyLevel() > levelBefore) {
                detail->ShowUpTips();
                detail->InitCloselyData();
                if (detail->GetIsDetailPanleInit()) detail->InitDetailData();
                detail->RefreshFightValue();
            }
        }
    }
    FightValueNotice();
}

void HeroMsgReceiver::OnRespMergeHero(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = Succeeded<MergeHeroResp>(id, body);
    if (!resp) return;
    const std::shared_ptr<HeroDetailRe>& hero = resp->getHeroDetail();
    // A merged hero may be new to the map, so StoredHero is not used; the reply has to bring the
    // full record, and without it there is nothing to add.
    if (!hero) {
        Logger::LogError("message " + std::to_string(id) + ": the reply carries no hero, ignored");
        return;
    }
    HeroData::HeroDic& map = HeroData::Instance().GetHeroDic();
    // A hero already in the map keeps its present record, so a repeated reply does not replace it.
    if (!map.ContainsKey(hero->getHeroId())) map.Add(hero->getHeroId(), hero);
    if (NewHerosUIPanel* lineUp = NewHerosUIPanel::get_Instance()) {
        // Runs after the map was extended, so the line-up is rebuilt with the new hero in it.
        lineUp->InitHeroData(false);
        lineUp->InitHeroStarStoneData();
        lineUp->InitMergeHeroTipsPanel(hero->getHeroInfo());
    }
}

void HeroMsgReceiver::OnRespUpgradeHero(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    // The returned reply is dropped: the call serves to show the error text of a refused request,
    // and a success changes nothing.
    Succeeded<UpdateHeroResp>(id, body);
}

void HeroMsgReceiver::OnRespItemRefresh(int32_t, const void*, std::shared_ptr<MessageBody>) {}
void HeroMsgReceiver::OnRespQueryHeroDetail(int32_t, const void*, std::shared_ptr<MessageBody>) {}
void HeroMsgReceiver::OnRespQueryHeroEquip(int32_t, const void*, std::shared_ptr<MessageBody>) {}

}  // namespace game
