/*
 * Handles the replies to the gem activity requests and stores nothing from them. Awake registers
 * the static handlers with Client, one for each reply id. Apart from the buy handler, they pass id
 * and body to ReportFailure and differ just in the record type they name, which decides how the
 * body is decoded.
 */
#include "protocol/gem/PlayMsgReceiver.h"

#include "net/Client.h"
#include "net/ServerMessage.h"
#include "platform/engine/ComponentRegistry.h"
#include "protocol/ModeReply.h"
#include "net/records/GemRecords.h"
#include "protocol/connection/ClientErrors.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PlayMsgReceiver);

namespace {

// A failure shows its error text; a success changes nothing.
template <class T>
void ReportFailure(int32_t id, const std::shared_ptr<MessageBody>& body) {
    // ModeReply may give null, so the pointer is tested before its result is read; a null reply
    // ends here with no error text from this function.
    auto resp = ModeReply<T>(id, body);
    if (resp && resp->getResult() != 1) ClientErrors::ResultError(resp->getResult());
}

}  // namespace

void PlayMsgReceiver::Awake() {
    InitNetMessage();
}

void PlayMsgReceiver::InitNetMessage() {
    // The handlers are static, so a registration holds no pointer to this component and a handler
    // needs none when it runs.
    Client::NetMessageRegist(ServerMessage::SERVER_STONE_ACTIVITY_QUERY_RESP, &PlayMsgReceiver::OnRespQueryHandler);
    Client::NetMessageRegist(ServerMessage::SERVER_STONE_ACTIVITY_BUY_RESP, &PlayMsgReceiver::OnRespBuyHandler);
    Client::NetMessageRegist(ServerMessage::SERVER_STONE_ACTIVITY_RESET_RESP, &PlayMsgReceiver::OnRespResetHandler);
    Client::NetMessageRegist(ServerMessage::SERVER_STONE_ACTIVITY_SWEEP_RESP, &PlayMsgReceiver::OnRespSweepHandler);
    Client::NetMessageRegist(ServerMessage::SERVER_STONE_ACTIVITY_PRIZE_RESP, &PlayMsgReceiver::OnRespPrizeHandler);
}

void PlayMsgReceiver::OnRespQueryHandler(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    ReportFailure<QueryGemResp>(id, body);
}

void PlayMsgReceiver::OnRespBuyHandler(int32_t, const void*, std::shared_ptr<MessageBody>) {}

void PlayMsgReceiver::OnRespResetHandler(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    ReportFailure<ResetGemResp>(id, body);
}

void PlayMsgReceiver::OnRespSweepHandler(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    ReportFailure<SweepGemResp>(id, body);
}

void PlayMsgReceiver::OnRespPrizeHandler(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    ReportFailure<GetGemPrizeResp>(id, body);
}

}  // namespace game
