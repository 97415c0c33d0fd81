/*
 * Applies the server's mail replies to MailData and then to whatever mail screen is open. The
 * handlers share one path: close the wait indicator where one may be up, cast the body with As,
 * check the result with Succeeded, change the model, then tell the screen. Any failed step ends
 * the handler before the model is touched. The new-mail notice changes nothing itself; it requests
 * a list, whose reply comes back through OnRespQueryMailsList.
 */
#include "protocol/social/MailMsgReceiver.h"

#include "city/MainUIPanel.h"
#include "core/Logger.h"
#include "features/social/mail/MailPanel.h"
#include "model/MailData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/MailRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "protocol/connection/ClientErrors.h"
#include "protocol/social/MailMsgSender.h"
#include "uibase/NetDelayMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MailMsgReceiver);

namespace {

using SM = ServerMessage;

// The cast gives null both for a missing body and for one of another class, so either is logged
// and the handler stops. The returned pointer is borrowed: it is valid only while the caller's
// shared_ptr holds the body.
template <class T>
T* As(const std::shared_ptr<MessageBody>& body, const char* handler) {
    T* reply = dynamic_cast<T*>(body.get());
    if (!reply) Logger::LogError(std::string("MailMsgReceiver::") + handler + ": no reply body");
    return reply;
}

// Reports the error itself, so a handler with nothing more to do may ignore the returned value.
bool Succeeded(int32_t result) {
    if (result == 1) return true;
    ClientErrors::ResultError(result);
    return false;
}

void CloseWait() { NetDelayMgr::Instance().CloseLoadingUI(); }

}  // namespace

void MailMsgReceiver::Awake() { InitNetMessage(); }

void MailMsgReceiver::InitNetMessage() {
    Client::NetMessageRegist(SM::SERVER_MAIL_LIST_RESP, &MailMsgReceiver::OnRespQueryMailsList);
    Client::NetMessageRegist(SM::SERVER_MAIL_SEND_RESP, &MailMsgReceiver::OnRespSendMail);
    Client::NetMessageRegist(SM::SERVER_MAIL_READ_RESP, &MailMsgReceiver::OnRespReadMail);
    Client::NetMessageRegist(SM::SERVER_MAIL_DEL_RESP, &MailMsgReceiver::OnRespDeleteMail);
    Client::NetMessageRegist(SM::SERVER_MAIL_GET_ATTACHMENT_RESP, &MailMsgReceiver::OnRespGetAttachment);
    Client::NetMessageRegist(SM::SERVER_MAIL_REMIND_RESP, &MailMsgReceiver::OnRespRemindMail);
}

void MailMsgReceiver::OnRespQueryMailsList(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    // Closed before the body is examined, so a malformed or refused reply cannot leave the
    // indicator up.
    CloseWait();
    auto* resp = As<ListResp>(body, "OnRespQueryMailsList");
    if (!resp || !Succeeded(resp->getResult())) return;
    // The list is stored before the HUD is asked to redraw, so that the mail state is shown after
    // the new list is in place.
    MailData::Instance().SaveMailList(resp->getReceiveInfoList());
    if (MainUIPanel* hud = MainUIPanel::get_Instance()) hud->ShowMailState();
}

// Does not touch the wait indicator, since SendMail opens none. The result is checked only to show
// an error.
void MailMsgReceiver::OnRespSendMail(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<SendResp>(body, "OnRespSendMail");
    if (resp) Succeeded(resp->getResult());
}

void MailMsgReceiver::OnRespReadMail(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    CloseWait();
    auto* resp = As<ReadMailResp>(body, "OnRespReadMail");
    if (!resp || !Succeeded(resp->getResult())) return;
    // A mail the model no longer holds (a list replaced while the window was open) changes no
    // mail, but its row in the open window still takes the answer.
    if (!MailData::Instance().GetMail(resp->getMailId()))
        Logger::LogWarning("MailMsgReceiver: read reply for mail " + std::to_string(resp->getMailId()) + ", which is not held");
    else
        MailData::Instance().SetMailRead(resp->getMailId());
    if (MailPanel* panel = MailPanel::Instance()) panel->ReadSuccess(resp->getMailId());
}

// Success changes nothing in the model here; the reply serves to close the indicator and report a
// failure.
void MailMsgReceiver::OnRespDeleteMail(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    CloseWait();
    auto* resp = As<DeleteResp>(body, "OnRespDeleteMail");
    if (resp) Succeeded(resp->getResult());
}

void MailMsgReceiver::OnRespGetAttachment(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    CloseWait();
    auto* resp = As<GetAttachmentResp>(body, "OnRespGetAttachment");
    if (!resp || !Succeeded(resp->getResult())) return;
    // With mails 7 and 9 held, a reply for 7 removes it and leaves 9, while a reply for 12 only
    // logs a warning. The open window is told the id in both cases.
    if (!MailData::Instance().GetMail(resp->getMailId()))
        Logger::LogWarning("MailMsgReceiver: attachment reply for mail " + std::to_string(resp->getMailId()) +
                           ", which is not held");
    else
        MailData::Instance().DeleteMail(resp->getMailId());
    if (MailPanel* panel = MailPanel::Instance()) panel->GetAttachmentSuccess(resp->getMailId());
}

void MailMsgReceiver::OnRespRemindMail(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<MailRemindResp>(body, "OnRespRemindMail");
    if (!resp || !Succeeded(resp->getResult())) return;
    // Sent without opening the wait indicator, so a notice arriving during play does not block the
    // screen.
    MailMsgSender::QueryMailsList(0, 0);
}

}  // namespace game
