/*
 * Applies the server's formation replies to HeroData and passes them on to the formation and
 * line-up screens that exist. A query reply replaces the stored line-up; a single-hero reply
 * changes positions first, then fight values, then the screens, which therefore work on the new
 * state. The handlers are static and use the component instance only to learn the formation kind.
 */
#include "protocol/formation/FormationMsgReceiver.h"

#include <string>

#include "audio/AudioManager.h"
#include "features/hero/FormationUIPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "model/HeroData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/FormationRecords.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "protocol/ModeReply.h"
#include "protocol/connection/ClientErrors.h"
#include "ui/FightValueChangePanel.h"
#include "uibase/NetDelayMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FormationMsgReceiver);

namespace {

// The formation kind that keeps the hero model's line-up as it is.
constexpr uint8_t kNoCacheFormation = 3;

FormationMsgReceiver* gInstance = nullptr;

// A panel that is active itself but sits under a hidden parent counts as not shown.
bool Shown(const engine::Ref<engine::Transform>& panel) {
    return panel && panel->gameObject()->activeInHierarchy();
}

}  // namespace

FormationMsgReceiver* FormationMsgReceiver::Instance() {
    return gInstance;
}

void FormationMsgReceiver::Awake() {
    gInstance = this;
    InitNetMessage();
}

void FormationMsgReceiver::OnDestroy() {
    // If a newer component has already woken, the older one's destruction must not clear the newer
    // one's pointer.
    if (gInstance == this) gInstance = nullptr;
}

void FormationMsgReceiver::InitNetMessage() {
    // Static handlers keep no pointer to this component, so a reply that arrives after its
    // destruction does not touch a dead object.
    Client::NetMessageRegist(ServerMessage::SERVER_QUERY_HEROFORMATION_RESP, &FormationMsgReceiver::OnRespQueryFormation);
    Client::NetMessageRegist(ServerMessage::SERVER_OP_SINGLEHEROFOMATION_RESP,
                             &FormationMsgReceiver::OnRespChangeDeployStatus);
}

void FormationMsgReceiver::UpdateLocalHeroFormationCache(const RecordList<FightDeployRe>& list) {
    // Closed ahead of the kind test, so that kind 3 also releases the screen.
    NetDelayMgr::Instance().CloseLoadingUI();
    FormationMsgReceiver* receiver = Instance();
    // Without a receiver no kind is known and the list is stored.
    if (receiver && receiver->get_FormationType() == kNoCacheFormation) return;
    HeroData::Instance().set_FightHeros(list);
}

void FormationMsgReceiver::OnRespQueryFormation(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeSucceeded<QueryFightDeployResp>(id, body);
    if (!resp) return;
    // The screen gets the list for every formation kind; only the cache update below leaves kind 3
    // out.
    if (FormationUIPanel* screen = FormationUIPanel::Instance()) screen->InitFormationDataFromServer(resp->getList());
    UpdateLocalHeroFormationCache(resp->getList());
}

void FormationMsgReceiver::OnRespChangeDeployStatus(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    // Closed before the body is examined, so a reply that is ignored or refused does not leave the
    // indicator up.
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = ModeReply<DeployChangeResp>(id, body);
    if (!resp) return;
    NewHerosUIPanel* lineUp = NewHerosUIPanel::get_Instance();
    // On a refusal HeroData stays as it was, and an existing line-up screen is set up again.
    if (resp->getResult() != 1) {
        ClientErrors::ResultError(resp->getResult());
        if (lineUp) {
            lineUp->InitFetterData();
            lineUp->InitHeroData(true);
        }
        // The formation screen changed its slots before sending: told of the refusal, it reads the
        // server's formation again instead of showing one the server did not take.
        if (FormationUIPanel* screen = FormationUIPanel::Instance()) screen->OnRespChangeDeployStatus(resp);
        return;
    }
    HeroData& heroes = HeroData::Instance();
    // Both halves of an exchange go into HeroData in one call. If hero 7 takes position 2 from
    // hero 4, the entries are (7, 2) and (4, 0), position 0 meaning not deployed.
    HeroData::FightDeployList changes{std::make_shared<FightDeployRe>(resp->getHeroId(), resp->getPosition()),
                                      std::make_shared<FightDeployRe>(resp->getChangeHeroId(), resp->getChangeHeroPosition())};
    heroes.SetHeroPosition(changes);

    if (std::shared_ptr<HeroInfoRe> moved = heroes.GetHeroInfoRe(resp->getHeroId())) {
        moved->setFightValue(resp->getFightValue());
        // Only a hero who is now deployed speaks; taking one down is silent. The running line is
        // stopped first so that two voices do not overlap.
        if (moved->getDeployStatus() > 0) {
            if (AudioManager* audio = AudioManager::Instance()) {
                audio->StopCurrentHeroSpeaking();
                audio->PlayHeroSpeakingByNo(std::to_string(moved->getHeroNo()));
            }
        }
        if (lineUp) lineUp->ResetHeroTips(moved);
    } else {
        Logger::LogError("message " + std::to_string(id) + ": hero " + std::to_string(resp->getHeroId()) +
                         " is not in the hero list");
    }
    // Often there is no displaced hero, so unlike the moved hero above, a failed lookup is not
    // logged.
    if (std::shared_ptr<HeroInfoRe> displaced = heroes.GetHeroInfoRe(resp->getChangeHeroId())) {
        if (lineUp) lineUp->ResetHeroTips(displaced);
        displaced->setFightValue(resp->getChangeHeroFightValue());
    }
    if (lineUp) {
        lineUp->InitHeroStatus(resp->getChangeHeroId(), resp->getChangeHeroPosition() != 0, false);
        lineUp->InitHeroStatus(resp->getHeroId(), resp->getPosition() != 0, true);
        lineUp->InitHeroData(true);
        std::shared_ptr<HeroInfoRe> moved = heroes.GetHeroInfoRe(resp->getHeroId());
        // The tip is for a hero added without replacing another: a changed hero id of 0 refreshes
        // it, an id of 4 does not.
        if (moved && moved->getDeployStatus() > 0 && resp->getChangeHeroId() < 1)
            lineUp->RefreshCampaignFetterTip(resp->getHeroId());
        // The detail panel is refilled only while visible and set to a hero, since this change may
        // affect what it shows.
        if (Shown(lineUp->fetterDetailPanel) && lineUp->showFetterHeroId > 0) {
            if (std::shared_ptr<HeroInfoRe> shown = heroes.GetHeroInfoRe(lineUp->showFetterHeroId))
                lineUp->InitFetterDetailData(shown);
        }
    }
    // Carries fight values for further heroes. It runs after the two assignments above, so an
    // entry for the same hero overrides them. Null entries and unknown heroes are skipped.
    for (const auto& entry : resp->getList()) {
        if (!entry) continue;
        if (std::shared_ptr<HeroInfoRe> hero = heroes.GetHeroInfoRe(entry->getHeroId())) hero->setFightValue(entry->getFightValue());
    }
    if (FormationUIPanel* screen = FormationUIPanel::Instance()) screen->OnRespChangeDeployStatus(resp);
    // Comes last, when all fight values of the reply are in HeroData.
    FightValueChangePanel::ShowIfChange();
}

void FormationMsgReceiver::OnRespOpFormation(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeReply<ModifyFightDeployResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != 1) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    // Stores the list whatever the formation kind, without the kind 3 test of
    // UpdateLocalHeroFormationCache.
    HeroData::Instance().set_FightHeros(resp->getList());
}

void FormationMsgReceiver::OnRespChangeDeployPosition(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = ModeReply<DeployPositionResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != 1) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    // HeroData is not changed here; without a formation screen an accepted reply has no effect.
    if (FormationUIPanel* screen = FormationUIPanel::Instance()) screen->OnRespChangeDeployPosition(resp);
}

}  // namespace game
