/*
 * Keeps the cached campaign state in step with the server and redraws the campaign screen from it.
 * Each handler first passes its body through ModeSucceeded and stops on a null result. Query and
 * reset replace the whole cache through one helper, while the chest and hero replies edit the
 * cached reply's own lists. The hero dictionary is a second index over the heroes in that reply,
 * so both must change together.
 */
#include "protocol/campaign/CampaignMsgReceiver.h"

#include <algorithm>

#include "uibase/NetDelayMgr.h"
#include "features/pve/ActivityPrizeUIPanel.h"
#include "features/pve/CampaignUIPanel.h"
#include "model/CampaignData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "protocol/ModeReply.h"
#include "net/records/CampaignRecords.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CampaignMsgReceiver);

namespace {

constexpr uint8_t kResetCounter = 52;  // the role counter a campaign reset uses up

// Replaces the cached state and the hero dictionary with the reply, then refreshes the open
// screen.
void ReplaceCache(const std::shared_ptr<QueryCampaignResp>& resp) {
    CampaignData& data = CampaignData::Instance();
    // Emptied first, or heroes absent from the new reply would stay in the dictionary. If an id
    // comes twice, the later entry wins.
    data.campHeroDic.clear();
    data.set_camQueryResp(resp);
    for (const auto& hero : resp->getList())
        if (hero) data.campHeroDic[hero->getHeroId()] = hero;
    // Runs last, so the screen reads the new reply and the filled dictionary; with no screen the
    // data is still replaced.
    if (CampaignUIPanel* screen = CampaignUIPanel::instance()) screen->InitData();
}

}  // namespace

void CampaignMsgReceiver::Awake() {
    InitNetMessage();
}

void CampaignMsgReceiver::InitNetMessage() {
    Client::NetMessageRegist(ServerMessage::SERVER_CAMPAIGN_QUERY_RESP, &CampaignMsgReceiver::OnRespQueryHandler);
    Client::NetMessageRegist(ServerMessage::SERVER_CAMPAIGN_HEROS_QUERY_RESP,
                             &CampaignMsgReceiver::OnRespQueryHerosHandler);
    Client::NetMessageRegist(ServerMessage::SERVER_TAKE_PRIZE_RESP, &CampaignMsgReceiver::OnTakePrizeHandler);
    Client::NetMessageRegist(ServerMessage::SERVER_CAMPAIGN_RESET_RESP, &CampaignMsgReceiver::OnResetHandler);
}

void CampaignMsgReceiver::OnRespQueryHandler(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    if (auto resp = ModeSucceeded<QueryCampaignResp>(id, body)) ReplaceCache(resp);
}

void CampaignMsgReceiver::OnResetHandler(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeSucceeded<QueryCampaignResp>(id, body);
    if (!resp) return;
    ReplaceCache(resp);
    RoleData::Instance().UpdateSourceNum(kResetCounter, -1);
}

void CampaignMsgReceiver::OnTakePrizeHandler(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeSucceeded<GetCampaignPrizeResp>(id, body);
    if (!resp) return;
    // Only the flag update depends on a cached reply; the prize panel below opens either way.
    if (const auto& cached = CampaignData::Instance().get_camQueryResp()) {
        for (const auto& gate : cached->gates()) {
            if (gate && gate->getBattleNo() == resp->getBattleNo()) {
                gate->setIsGetPrize(resp->getIsGetPrize());
                break;
            }
        }
    }
    if (CampaignUIPanel* screen = CampaignUIPanel::instance()) screen->SetChestsStatus();
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* panel = ui ? ui->OpenUI("ActivityPrizeUIPanel") : nullptr;
    if (auto* prizes = panel ? panel->gameObject()->GetComponent<ActivityPrizeUIPanel>() : nullptr)
        prizes->InitData(resp->getPrize());
}

void CampaignMsgReceiver::OnRespQueryHerosHandler(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeSucceeded<QueryCampaignHeroResp>(id, body);
    if (!resp) return;
    CampaignData& data = CampaignData::Instance();
    const auto& cached = data.get_camQueryResp();
    // Leaving before the loop also keeps the dictionary from gaining heroes that no cached list
    // holds.
    if (!cached) return;  // nothing to patch: the next query brings the whole state
    auto& heroes = cached->heroes();
    for (const auto& hero : resp->getList()) {
        if (!hero) continue;
        data.campHeroDic[hero->getHeroId()] = hero;
        // Erase and append replaces a known hero or adds a new one: with ids 7, 9, 12, an update
        // for 9 gives 7, 12, 9, and one for 15 then makes four entries.
        auto same = std::find_if(heroes.begin(), heroes.end(),
                                 [&](const auto& h) { return h && h->getHeroId() == hero->getHeroId(); });
        if (same != heroes.end()) heroes.erase(same);
        heroes.push_back(hero);
    }
    cached->setCount(static_cast<int32_t>(heroes.size()));  // the count keeps matching its list
    if (const auto& gate = resp->getBattleInfo()) {
        auto& gates = cached->gates();
        auto same = std::find_if(gates.begin(), gates.end(),
                                 [&](const auto& g) { return g && g->getBattleNo() == gate->getBattleNo(); });
        // Unlike a hero, a gate that is not in the cached list is dropped rather than added.
        if (same != gates.end()) {
            gates.erase(same);
            gates.push_back(gate);
        }
    }
}

}  // namespace game
