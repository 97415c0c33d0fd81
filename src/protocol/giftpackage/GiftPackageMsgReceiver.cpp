/*
 * Turns gift-package replies into changes of the cached gift data. Each handler decodes its body
 * through SucceededReply and, when that gives a reply, makes one call with its contents. Query
 * replies pass on a whole list, while take replies name the one entry to mark as finished. The
 * online query goes through GiftPackagesDataRequests, because its update also feeds the
 * online-time counter.
 */
#include "protocol/giftpackage/GiftPackageMsgReceiver.h"

#include "uibase/NetDelayMgr.h"
#include "model/GiftPackagesData.h"
#include "model/OnlinePackageTimer.h"
#include "net/Client.h"
#include "protocol/SucceededReply.h"
#include "net/ServerMessage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "net/records/GiftPackageRecords.h"
#include "protocol/giftpackage/GiftPackagesDataRequests.h"
#include "startup/GlobalData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GiftPackageMsgReceiver);

namespace {

// The order matters: InitNetMessage pairs these ids with handlers by index, so moving an entry
// without changing the index there binds a reply to the wrong handler. For example, kReplies[3]
// has to stay the seven-day reward id, because OnRespRewardCheckIn7Day is registered for it.
// OnDestroy loops over the whole table, so an id added here is removed without further work, but
// it is received only once InitNetMessage has a line for it.
constexpr int32_t kReplies[] = {
    ServerMessage::SERVER_DO_CHECKIN_RESP,          ServerMessage::SERVER_QUERY_CHECKIN_RESP,
    ServerMessage::SERVER_QUERY_SEVENDAYLOGIN_RESP, ServerMessage::SERVER_REWARD_SEVENDAYLOGIN_RESP,
    ServerMessage::SERVER_QUERY_LEVELGIFT_RESP,     ServerMessage::SERVER_GET_LEVELGIFT_RESP,
    ServerMessage::SERVER_ACTIVITY_ONLINETIME_PACKAGE_QUERY_RESP,
    ServerMessage::SERVER_ACTIVITY_ONLINETIME_PACKAGE_AWARD_RESP,
};

}  // namespace

void GiftPackageMsgReceiver::Awake() {
    InitNetMessage();
    // The counter shares this receiver's object and so its lifetime. GiftPackagesDataRequests
    // finds it later through OnlinePackageTimer::get_Instance, not through this receiver.
    gameObject()->AddComponent<OnlinePackageTimer>();
}

void GiftPackageMsgReceiver::InitNetMessage() {
    Client::NetMessageRegist(kReplies[0], &GiftPackageMsgReceiver::SignInPackage_OnRespDoSignIn);
    Client::NetMessageRegist(kReplies[1], &GiftPackageMsgReceiver::SignInPackage_OnRespQuerySignIn);
    Client::NetMessageRegist(kReplies[2], &GiftPackageMsgReceiver::OnRespQuerySevenDayLogin);
    Client::NetMessageRegist(kReplies[3], &GiftPackageMsgReceiver::OnRespRewardCheckIn7Day);
    Client::NetMessageRegist(kReplies[4], &GiftPackageMsgReceiver::OnRespQueryLevelGift);
    Client::NetMessageRegist(kReplies[5], &GiftPackageMsgReceiver::OnRespGetLevelGift);
    Client::NetMessageRegist(kReplies[6], &GiftPackageMsgReceiver::OnResponed_Query_OnlinePackage);
    Client::NetMessageRegist(kReplies[7], &GiftPackageMsgReceiver::OnRespond_Award_OnlinePackage);
}

void GiftPackageMsgReceiver::OnDestroy() {
    // During application quit Client is not touched and the registrations stay. In any other
    // teardown each id is removed, so replies stop reaching these handlers once the receiver is
    // gone.
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    for (int32_t id : kReplies) Client::NetMessageRemove(id);
}

void GiftPackageMsgReceiver::SignInPackage_OnRespDoSignIn(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    // The day and the VIP flag come from the reply, so nothing has to be remembered from the
    // request.
    if (auto resp = SucceededReply<ExecuteCheckInResp>(body))
        GiftPackagesData::Instance().SignInPackage_MarkGivenDayFinished(resp->getDay(), resp->getIsGetVip());
}

void GiftPackageMsgReceiver::SignInPackage_OnRespQuerySignIn(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    // The list is passed as an address inside the reply; resp keeps it alive until the call
    // returns.
    if (auto resp = SucceededReply<QueryCheckInListResp>(body))
        GiftPackagesData::Instance().SignInPackage_UpdateCacheData(resp->getToday(), resp->getRemedyCost(),
                                                                   &resp->getCheckInListItemList());
}

void GiftPackageMsgReceiver::OnRespQuerySevenDayLogin(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    if (auto resp = SucceededReply<QueryCheckIn7DayListResp>(body))
        GiftPackagesData::Instance().LoginPackage_UpdateCacheData(resp->getMaxDay(), &resp->getCheckInListItemList());
}

void GiftPackageMsgReceiver::OnRespRewardCheckIn7Day(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    if (auto resp = SucceededReply<RewardCheckIn7DayResp>(body))
        GiftPackagesData::Instance().LoginPackage_MarkGivenDayFinished(resp->getNo());
}

void GiftPackageMsgReceiver::OnRespQueryLevelGift(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    if (auto resp = SucceededReply<QueryLevelGiftListResp>(body))
        GiftPackagesData::Instance().LevelPackage_UpdateCacheData(&resp->getQueryList());
}

void GiftPackageMsgReceiver::OnRespGetLevelGift(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    if (auto resp = SucceededReply<GetLevelGiftRewardResp>(body))
        GiftPackagesData::Instance().LevelPackage_MarkGivenDayFinished(resp->getNo());
}

void GiftPackageMsgReceiver::OnResponed_Query_OnlinePackage(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    if (auto resp = SucceededReply<QueryDailyOnlineResp>(body))
        GiftPackagesDataRequests::OnlinePackage_UpdateCacheData(GiftPackagesData::Instance(), resp->getTotalOnline(), &resp->getQueryList());
}

// The online gift is marked taken on the server's success, not when the request goes out, so a
// refused award is not shown as taken.
void GiftPackageMsgReceiver::OnRespond_Award_OnlinePackage(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    if (auto resp = SucceededReply<DailyOnlineGetAwardResp>(body))
        GiftPackagesData::Instance().OnlinePackage_MarkGivenNoFinished(resp->getDailyOnlineNo());
}

}  // namespace game
