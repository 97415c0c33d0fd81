#include "features/shop/GoldBuySender.h"

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/records/GoldBuyRecords.h"
#include "tables/ItemRows.h"

namespace game {

bool GoldBuySender::GoldBuy(uint8_t buyType, uint8_t repeat) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<GoldBuyReq>();
    req->setBuyType(buyType);
    req->setRepeat(repeat);
    if (Client::SendMessage(SERVER_BUY_GoldHand_REQ, req, Client::ServerName::GameServer)) return true;
    // Nothing went out, so no reply will set the flag again: do it here, or every later
    // stamina and energy purchase would stay blocked for the rest of the run.
    NetDelayMgr::Instance().CloseLoadingUI();
    GoldBuyInfo::set_CanBuy(true);
    return false;
}

bool GoldBuySender::QueryGoldBuy(uint8_t buyType) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<QueryGoldBuyReq>();
    req->setBuyType(buyType);
    if (Client::SendMessage(SERVER_QUERY_GoldHand_REQ, req, Client::ServerName::GameServer)) return true;
    NetDelayMgr::Instance().CloseLoadingUI();
    return false;
}

}  // namespace game
