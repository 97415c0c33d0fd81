/*
 * Passes rank replies on to the tabs of the rank window. Awake ties each reply id to a static
 * handler, so no receiver state is involved and the window is looked up anew for every reply. A
 * good reply that arrives after the window has gone is dropped silently. Both handlers give a tab
 * its list first and then the whole reply, from which the tab takes the player's own data.
 */
#include "protocol/rank/RankMsgReceiver.h"

#include "features/rank/RankUIPanel.h"
#include "net/Client.h"
#include "net/records/RankRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "protocol/ModeReply.h"
#include "protocol/rank/RankMsgSender.h"
#include "uibase/NetDelayMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RankMsgReceiver);

void RankMsgReceiver::Awake() {
    Client::NetMessageRegist(RankMsgSender::SERVER_QUERY_RANK_RESP, &RankMsgReceiver::OnRecevieRankData);
    Client::NetMessageRegist(RankMsgSender::SERVER_QUERY_DUIGONGRANK_RESP, &RankMsgReceiver::OnRecevieDuiGongRankData);
}

void RankMsgReceiver::OnRecevieRankData(int32_t id, const void*, std::shared_ptr<MessageBody> args) {
    auto resp = ModeSucceeded<RankResp>(id, args);
    if (!resp) return;
    RankUIPanel* window = RankUIPanel::get_Instance();
    if (!window) return;
    // Each case tests its own tab because the window can exist while a tab is unset: type 3
    // without bossHurtRank goes straight to the break, and the other tabs keep their data.
    switch (resp->getRankType()) {
        case 1:
            if (window->levelRank) {
                window->levelRank->SetLevelRankData(resp->getList());
                window->levelRank->SetMyLevelRankData(resp);
            }
            break;
        case 2:
            if (window->fightValueRank) {
                window->fightValueRank->SetFightRankData(resp->getList());
                window->fightValueRank->SetMyFightValueRankInfo(resp);
            }
            break;
        case 3:
            if (window->bossHurtRank) {
                window->bossHurtRank->SetBossHurtData(resp->getList());
                window->bossHurtRank->SetMyBossHurtRankInfo(resp);
            }
            break;
        case 4:
            if (window->herosNumRank) {
                window->herosNumRank->SetHerosNumData(resp->getList());
                window->herosNumRank->SetMyHerosNumRankInfo(resp);
            }
            break;
        default:
            break;
    }
}

void RankMsgReceiver::OnRecevieDuiGongRankData(int32_t id, const void*, std::shared_ptr<MessageBody> args) {
    // Closed ahead of every check, so the indicator opened by OnDuiGongRankReq disappears even
    // when the reply is unusable or the window has been shut meanwhile.
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = ModeReply<MutualQueryRankResp>(id, args);
    if (!resp) return;
    RankUIPanel* window = RankUIPanel::get_Instance();
    if (!window || !window->duigongRank) return;
    window->duigongRank->SetDuiGongRankData(resp->getList());
    window->duigongRank->SetMyDuiGongRankData(resp);
}

}  // namespace game
