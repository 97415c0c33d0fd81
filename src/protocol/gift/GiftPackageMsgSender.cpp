/*
 * Sends gift queries that need no body. Each public method picks a message id and leaves the rest
 * to Query.
 */
#include "protocol/gift/GiftPackageMsgSender.h"

#include <cstdint>

#include "core/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"

namespace game {

namespace {
void Query(int32_t id, bool showLoading) {
    // The indicator is opened before the send, so it is already up by the time a reply can arrive.
    if (showLoading) NetDelayMgr::Instance().OpenLoadingUI();
    Client::SendMessageOnlyHead(id);
}
}  // namespace

void GiftPackageMsgSender::SignInPackage_QuerySignIn(bool show) { Query(ServerMessage::SERVER_QUERY_CHECKIN_REQ, show); }
void GiftPackageMsgSender::LoginPackage_QuerySevenDayLogin(bool show) {
    Query(ServerMessage::SERVER_QUERY_SEVENDAYLOGIN_REQ, show);
}
void GiftPackageMsgSender::LevelPackage_QueryLevelGift(bool show) { Query(ServerMessage::SERVER_QUERY_LEVELGIFT_REQ, show); }
void GiftPackageMsgSender::OnlinePackage_QueryPackage(bool show) {
    Query(ServerMessage::SERVER_ACTIVITY_ONLINETIME_PACKAGE_QUERY_REQ, show);
}

}  // namespace game
