#include "protocol/shop/ShopMsgSender.h"

#include <memory>

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/records/StoreRecords.h"

namespace game {

void ShopMsgSender::QueryStore(uint8_t storeType) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<QueryStoreReq>();
    req->setStoreType(storeType);
    Client::SendMessage(SERVER_QUERY_STORE_REQ, req, Client::ServerName::GameServer);
}

}  // namespace game
