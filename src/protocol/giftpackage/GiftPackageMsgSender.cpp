/*
 * Sends the gift-package queries and claims. A query is a bare message id and shows the wait panel
 * if the caller asks; a claim fills a request record and opens the panel itself. Nothing here
 * changes the gift model: the outcome arrives as a reply, which GiftPackageMsgReceiver handles.
 */
#include "protocol/giftpackage/GiftPackageMsgSender.h"

#include <memory>

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/GiftPackageRecords.h"

namespace game {
namespace {
void Wait(bool show) {
    if (show) NetDelayMgr::Instance().OpenLoadingUI();
}
// Takes the body by value and moves it on: the typed request converts to the base pointer at the
// call, and no further reference is counted.
void Send(int32_t id, std::shared_ptr<MessageBody> body) {
    Client::SendMessage(id, std::move(body), Client::ServerName::GameServer);
}
}  // namespace

void GiftPackageMsgSender::SignInPackage_QuerySignIn(bool needShowLoadingUI) {
    Wait(needShowLoadingUI);
    Client::SendMessageOnlyHead(ServerMessage::SERVER_QUERY_CHECKIN_REQ);
}

void GiftPackageMsgSender::SignInPackage_DoSignIn(int32_t day, int32_t isRemedy, int32_t isVip) {
    // The panel is still up when this method returns; the handler of the sign-in reply closes it.
    Wait(true);
    auto req = std::make_shared<ExecuteCheckInReq>();
    // The three values go out as given, so the caller decides which day is signed and whether it
    // counts as a remedy.
    req->setDay(day);
    req->setIsRemedy(isRemedy);
    req->setIsGetVip(isVip);
    Send(ServerMessage::SERVER_DO_CHECKIN_REQ, req);
}

void GiftPackageMsgSender::LoginPackage_QuerySevenDayLogin(bool needShowLoadingUI) {
    Wait(needShowLoadingUI);
    Client::SendMessageOnlyHead(ServerMessage::SERVER_QUERY_SEVENDAYLOGIN_REQ);
}

void GiftPackageMsgSender::LoginPackage_RewardSevenDayLogin(int32_t no) {
    Wait(true);
    auto req = std::make_shared<RewardCheckIn7DayReq>();
    req->setNo(no);
    Send(ServerMessage::SERVER_REWARD_SEVENDAYLOGIN_REQ, req);
}

void GiftPackageMsgSender::LevelPackage_QueryLevelGift(bool needShowLoadingUI) {
    Wait(needShowLoadingUI);
    Client::SendMessageOnlyHead(ServerMessage::SERVER_QUERY_LEVELGIFT_REQ);
}

void GiftPackageMsgSender::LevelPackage_RequestGetLevelGift(int32_t no) {
    Wait(true);
    auto req = std::make_shared<GetLevelGiftRewardReq>();
    req->setNo(no);
    Send(ServerMessage::SERVER_GET_LEVELGIFT_REQ, req);
}

void GiftPackageMsgSender::OnlinePackage_QueryPackage(bool needShowLoadingUI) {
    Wait(needShowLoadingUI);
    Client::SendMessageOnlyHead(ServerMessage::SERVER_ACTIVITY_ONLINETIME_PACKAGE_QUERY_REQ);
}

void GiftPackageMsgSender::OnlinePackage_AwardPackage(int32_t no) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<DailyOnlineGetAwardReq>();
    req->setDailyOnlineNo(no);
    Send(ServerMessage::SERVER_ACTIVITY_ONLINETIME_PACKAGE_AWARD_REQ, req);
    // The gift is marked taken by the success reply (GiftPackageMsgReceiver), not here: a claim
    // the server refuses, or one that never went out, must stay claimable.
    NetDelayMgr::Instance().CloseLoadingUI();
}

}  // namespace game
