/*
 * Builds one record per store action and hands it to the game server connection. Nothing comes
 * back to the caller; the outcome arrives later as the reply whose id is paired with the request
 * in the header.
 */
#include "protocol/shop/ShopMsgSender.h"

#include <memory>

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/records/StoreRecords.h"

namespace game {

// The indicator opens before the send, as in the refresh and the purchase, so it is already up
// when the reply closes it.
void ShopMsgSender::QueryStore(uint8_t storeType) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<QueryStoreReq>();
    req->setStoreType(storeType);
    Client::SendMessage(SERVER_QUERY_STORE_REQ, req, Client::ServerName::GameServer);
}

void ShopMsgSender::RefreshStore(int32_t storeType) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<RefreshStoreReq>();
    req->setStoreType(storeType);
    Client::SendMessage(SERVER_REFRESH_STORE_REQ, req, Client::ServerName::GameServer);
}

void ShopMsgSender::BuyItem(uint8_t storeType, int32_t itemId) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<BuyReq>();
    req->setStoreType(storeType);
    req->setStoreItemId(itemId);
    Client::SendMessage(SERVER_BUY_STORE_REQ, req, Client::ServerName::GameServer);
}

// The message has no body, so there is no record to fill.
void ShopMsgSender::QueryShopOpen() {
    Client::SendMessageOnlyHead(SERVER_QUERY_STORE_OPEN_REQ);
}

void ShopMsgSender::BuyShop(uint8_t shopType) {
    auto req = std::make_shared<BuyShopReq>();
    req->setShopType(shopType);
    Client::SendMessage(SERVER_BUY_SHOP_REQ, req, Client::ServerName::GameServer);
}

}  // namespace game
