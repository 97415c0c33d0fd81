/*
 * Routes the ten activity replies from Client to ActivityDataUpdates, which applies them to the
 * ActivityData singleton. A single table pairs each message id with a static handler; Awake
 * registers the table and OnDestroy removes by the same table, so the two cannot drift apart. A
 * handler casts the body through SucceededReply, stops on null and otherwise passes on the fields
 * or the record. Nothing is stored here, so replies may come in any order as far as this class is
 * concerned.
 */
#include "protocol/activity/ActivityMsgReceiver.h"

#include <array>
#include <utility>

#include "uibase/NetDelayMgr.h"
#include "model/ActivityData.h"
#include "net/Client.h"
#include "protocol/SucceededReply.h"
#include "net/ServerMessage.h"
#include "platform/engine/ComponentRegistry.h"
#include "net/records/ActivityRecords.h"
#include "protocol/activity/ActivityDataUpdates.h"
#include "startup/GlobalData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ActivityMsgReceiver);

namespace {

// The first charge and the phone binding share one pair of messages, and actType tells them apart.
// The values must match the ones put into the requests; a reply with any other type passes both
// tests and changes nothing.
constexpr uint8_t kFirstCharge = 1;
constexpr uint8_t kCellPhone = 2;

using Handler = void (*)(int32_t, const void*, std::shared_ptr<MessageBody>);

// The ten replies in registration order.
const std::array<std::pair<int32_t, Handler>, 10>& Replies() {
    using M = ServerMessage;
    using R = ActivityMsgReceiver;
    // Built on the first call and kept. The size is part of the type: a new reply needs the 10
    // raised in the return type, too. A count larger than the rows written would still compile and
    // leave a pair of id 0 and a null handler, which InitNetMessage would register with the rest.
    static const std::array<std::pair<int32_t, Handler>, 10> replies{{
        {M::SERVER_ACTIVITY_FIRSTCHARGEPACKAGE_QUERY_RESP, &R::Respond_Query_FirstCharge},
        {M::SERVER_ACTIVITY_FIRSTCHARGEPACKAGE_AWARD_RESP, &R::Respond_Award_FirstCharge},
        {M::SERVER_ACTIVITY_SEVENDAYS_PACKAGE_QUERY_RESP, &R::Respond_Query_SevenDays},
        {M::SERVER_ACTIVITY_SEVENDAYS_PACKAGE_AWARD_RESP, &R::Respond_Award_SevenDays},
        {M::SERVER_ACTIVITY_PERSISTENT_PACKAGE_QUERY_RESP, &R::Respond_Query_PersistentActivity},
        {M::SERVER_ACTIVITY_PERSISTENT_PACKAGE_AWARD_RESP, &R::Respond_Award_PersistentActivity},
        {M::SERVER_ACTIVITY_PERSISTENT_PLAN_BUY_RESP, &R::Respond_BuyPlan_PersistentActivity},
        {M::SERVER_ACTIVITY_TIMELIMIT_ONOFF_QUERY_RESP, &R::OnRespond_OnOff_Query},
        {M::SERVER_ACTIVITY_TIMELIMIT_PACKAGE_QUERY_RESP, &R::OnRespond_Package_Query},
        {M::SERVER_ACTIVITY_TIMELIMIT_PACKAGE_AWARD_RESP, &R::OnRespond_Package_Award},
    }};
    return replies;
}


}  // namespace

void ActivityMsgReceiver::Awake() {
    InitNetMessage();
}

void ActivityMsgReceiver::InitNetMessage() {
    // The handlers are static and capture nothing, so a registered handler holds no pointer to
    // this component.
    for (const auto& [id, handler] : Replies()) Client::NetMessageRegist(id, EventDispatcher::EventHandler(handler));
}

void ActivityMsgReceiver::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    for (const auto& reply : Replies()) Client::NetMessageRemove(reply.first);
}

void ActivityMsgReceiver::Respond_Query_FirstCharge(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = SucceededReply<QueryFirstChargeResp>(body);
    if (!resp) return;
    // Example: actType 2 with actState 1 ends in Update_CellPhone(data, 1) and leaves the first
    // charge state alone.
    if (resp->getActType() == kFirstCharge) ActivityDataUpdates::Update_FirstCharge(ActivityData::get_Instance(), resp->getActState());
    else if (resp->getActType() == kCellPhone) ActivityDataUpdates::Update_CellPhone(ActivityData::get_Instance(), resp->getActState());
}

void ActivityMsgReceiver::Respond_Award_FirstCharge(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = SucceededReply<FirstChargeGetAwardResp>(body);
    if (!resp) return;
    // The award reply carries no state to store; the type alone picks which reward display is
    // shown.
    if (resp->getActType() == kFirstCharge) ActivityDataUpdates::ShowGetReward_FirstCharge(ActivityData::get_Instance());
    else if (resp->getActType() == kCellPhone) ActivityDataUpdates::ShowGetReward_CellPhone(ActivityData::get_Instance());
}

void ActivityMsgReceiver::Respond_Query_SevenDays(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = SucceededReply<QuerySevenDayResp>(body);
    if (!resp) return;
    ActivityDataUpdates::Update_SevenDays(ActivityData::get_Instance(), resp->getCurDay(), resp->getRemainTime(), resp->getQueryList());
}

void ActivityMsgReceiver::Respond_Award_SevenDays(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = SucceededReply<GetSevenDayAwardResp>(body);
    if (!resp) return;
    ActivityDataUpdates::ShowGetReward_SevenDays(ActivityData::get_Instance(), resp->getGetDay(), resp->getNo());
}

void ActivityMsgReceiver::Respond_Query_PersistentActivity(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = SucceededReply<QueryWonderResp>(body);
    if (!resp) return;
    // The bought-plan flag arrives in the parameter called available, and the total cost in
    // totalCostNum.
    ActivityDataUpdates::Update_PersistentActivity(ActivityData::get_Instance(), resp->getIsBuyPlan(), resp->getTotalCost(),
                                                           resp->getQueryList());
}

void ActivityMsgReceiver::Respond_Award_PersistentActivity(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = SucceededReply<GetWonderAwardResp>(body);
    if (!resp) return;
    ActivityDataUpdates::ShowGetReward_PersistentActivity(ActivityData::get_Instance(), resp->getNo());
}

void ActivityMsgReceiver::Respond_BuyPlan_PersistentActivity(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    // Success is the whole message here, so the record is dropped after the test and the update
    // gets only the model.
    if (!SucceededReply<BuyWonderPlanResp>(body)) return;
    ActivityDataUpdates::Update_BuyPlan_PersisitentActivity(ActivityData::get_Instance());
}

void ActivityMsgReceiver::OnRespond_OnOff_Query(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = SucceededReply<QueryAllTimeActionTypeResp>(body);
    if (!resp) return;
    ActivityDataUpdates::Update_TimeLimitOnOffState(ActivityData::get_Instance(), resp->getQueryTypes());
}

void ActivityMsgReceiver::OnRespond_Package_Query(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = SucceededReply<QueryTimeActionSingleResp>(body);
    if (!resp) return;
    // The record itself is handed over, not its fields; being a shared pointer, it can outlive
    // this call if the receiver keeps it.
    ActivityDataUpdates::Update_TimeLimitActivityInfo(ActivityData::get_Instance(), resp);
}

void ActivityMsgReceiver::OnRespond_Package_Award(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = SucceededReply<GetTimeActionAwardResp>(body);
    // Null does not say why the reply was turned down, so the body is cast again without the
    // result test. If that yields a record, its activity number can still be read and passed on.
    if (!resp) {
        // A refused draw lets the draw page offer the next one; the model stays as it was.
        if (auto refused = RecordCast<GetTimeActionAwardResp>(body))
            ActivityDataUpdates::Fail_TimeLimitActivityAward(ActivityData::get_Instance(), refused->getActNo());
        // Leaving here keeps the refused reply's remainNum and count out of the award update.
        return;
    }
    ActivityDataUpdates::Update_TimeLimitActivityAwardState(ActivityData::get_Instance(), resp);
}

}  // namespace game
