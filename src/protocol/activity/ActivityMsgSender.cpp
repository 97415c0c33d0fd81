/*
 * Builds the activity requests and hands them to Client; the answers arrive separately in
 * ActivityMsgReceiver. Each method opens the wait panel if asked, fills a new record when the
 * request has fields, and sends it. Requests without fields go out as a message id alone. No state
 * is kept between calls.
 */
#include "protocol/activity/ActivityMsgSender.h"

#include <memory>

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/ActivityRecords.h"

namespace game {
namespace {
// With false the panel is left as it is: one already opened by another request stays open.
void Wait(bool show) {
    if (show) NetDelayMgr::Instance().OpenLoadingUI();
}
}  // namespace

void ActivityMsgSender::Request_Query_FirstCharge(uint8_t actType, bool needShowLoading) {
    Wait(needShowLoading);
    // A new record for each request, so a later call cannot alter one already given to Client.
    auto req = std::make_shared<QueryFirstChargeReq>();
    req->setActType(actType);
    Client::SendMessage(ServerMessage::SERVER_ACTIVITY_FIRSTCHARGEPACKAGE_QUERY_REQ, req, false);
}

void ActivityMsgSender::Request_Query_SevenDays(bool needShowLoadingUI) {
    Wait(needShowLoadingUI);
    Client::SendMessageOnlyHead(ServerMessage::SERVER_ACTIVITY_SEVENDAYS_PACKAGE_QUERY_REQ);
}

void ActivityMsgSender::Request_Query_PersistentActivity(bool needShowLoadingUI) {
    Wait(needShowLoadingUI);
    Client::SendMessageOnlyHead(ServerMessage::SERVER_ACTIVITY_PERSISTENT_PACKAGE_QUERY_REQ);
}

void ActivityMsgSender::Query_OnOff_State_Request(bool needShowLoadingUI) {
    Wait(needShowLoadingUI);
    Client::SendMessageOnlyHead(ServerMessage::SERVER_ACTIVITY_TIMELIMIT_ONOFF_QUERY_REQ);
}

// Asks for one activity by number; which activities are open comes from the on/off query instead.
void ActivityMsgSender::Query_Package_Request(int32_t actNo, bool needShowLoadingUI) {
    Wait(needShowLoadingUI);
    auto req = std::make_shared<QueryTimeActionSingleReq>();
    req->setActNo(actNo);
    Client::SendMessage(ServerMessage::SERVER_ACTIVITY_TIMELIMIT_PACKAGE_QUERY_REQ, req, false);
}

void ActivityMsgSender::Request_Award_FirstCharge(uint8_t actType) {
    Wait(true);
    auto req = std::make_shared<FirstChargeGetAwardReq>();
    req->setActType(actType);
    Client::SendMessage(ServerMessage::SERVER_ACTIVITY_FIRSTCHARGEPACKAGE_AWARD_REQ, req, false);
}

// Day and number together name one entry: day 3 with no 2 asks for the charge reward of the third
// day.
void ActivityMsgSender::Request_Award_SevenDays(uint8_t day, int32_t no) {
    Wait(true);
    auto req = std::make_shared<GetSevenDayAwardReq>();
    req->setGetDay(day);
    req->setNo(no);
    Client::SendMessage(ServerMessage::SERVER_ACTIVITY_SEVENDAYS_PACKAGE_AWARD_REQ, req, false);
}

void ActivityMsgSender::Request_Award_PersistentActivity(int32_t no) {
    Wait(true);
    auto req = std::make_shared<GetWonderAwardReq>();
    req->setNo(no);
    Client::SendMessage(ServerMessage::SERVER_ACTIVITY_PERSISTENT_PACKAGE_AWARD_REQ, req, false);
}

void ActivityMsgSender::Request_BuyPlan_PersistentActivity() {
    Wait(true);
    Client::SendMessageOnlyHead(ServerMessage::SERVER_ACTIVITY_PERSISTENT_PLAN_BUY_REQ);
}

// The same message serves taking a row and drawing: (7, 2) asks for reward row 2 of activity 7,
// while (7, 0) makes a draw in it.
void ActivityMsgSender::Award_Package_Request(int32_t actNo, uint8_t rewardNo) {
    Wait(true);
    auto req = std::make_shared<GetTimeActionAwardReq>();
    req->setActNo(actNo);
    req->setRewardNo(rewardNo);
    Client::SendMessage(ServerMessage::SERVER_ACTIVITY_TIMELIMIT_PACKAGE_AWARD_REQ, req, false);
}

}  // namespace game
