/*
 * Builds the mail requests and sends them to the game server by one of two routes. Reading a mail
 * and taking an attachment go through SendWaiting, which shows the wait indicator until
 * MailMsgReceiver closes it; the other requests go straight through Send and leave the indicator
 * alone. Nothing is stored here, and local mail data changes only when replies arrive.
 */
#include "protocol/social/MailMsgSender.h"

#include <memory>

#include "core/Logger.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/MailRecords.h"
#include "net/records/RoleRecords.h"
#include "uibase/NetDelayMgr.h"

namespace game {

namespace {

bool Send(int32_t id, std::shared_ptr<MessageBody> body) {
    return Client::SendMessage(id, std::move(body), Client::ServerName::GameServer);
}

// Behind the wait indicator; when nothing went out no reply will close it.
bool SendWaiting(int32_t id, std::shared_ptr<MessageBody> body) {
    // Opened before sending, so the matching close, from the reply or from the failure branch
    // below, comes after it.
    NetDelayMgr::Instance().OpenLoadingUI();
    // On success the indicator stays open on purpose, for the reply handler to close. The body is
    // moved away here, which leaves only the id for the error log.
    if (Send(id, std::move(body))) return true;
    NetDelayMgr::Instance().CloseLoadingUI();
    Logger::LogError("MailMsgSender: request " + ServerMessage::Describe(id) + " not sent");
    return false;
}

}  // namespace

// Also called by the new-mail notice without any action by the player, which suits a request with
// no indicator.
bool MailMsgSender::QueryMailsList(int32_t flag, int32_t index) {
    auto req = std::make_shared<ListReq>();
    req->setFlag(flag);
    req->setIndex(index);
    return Send(ServerMessage::SERVER_MAIL_LIST_REQ, req);
}

bool MailMsgSender::ReadMail(int64_t mailId) {
    auto req = std::make_shared<ReadMailReq>();
    req->setMailId(mailId);
    return SendWaiting(ServerMessage::SERVER_MAIL_READ_REQ, req);
}

bool MailMsgSender::GetAttachment(int64_t mailId) {
    auto req = std::make_shared<GetAttachmentReq>();
    req->setMailId(mailId);
    return SendWaiting(ServerMessage::SERVER_MAIL_GET_ATTACHMENT_REQ, req);
}

bool MailMsgSender::SendMail(int32_t mailType, const std::string& receRoleName, const std::string& mailTitle,
                             const std::string& mailContent, const std::string& attachment, const std::string& reserve) {
    auto req = std::make_shared<SendReq>();
    req->setMailType(mailType);
    req->setSendRoleId(RoleData::Instance().GetRoleId());
    // The role info may be absent; the sender name is then left unset and the mail is still sent
    // with the role id.
    if (const QueryRoleInfoResp* info = RoleData::Instance().get_RoleInfoResp().get()) req->setSendRoleName(info->getRoleName());
    req->setReceRoleName(receRoleName);
    req->setMailTitle(mailTitle);
    req->setMailContent(mailContent);
    req->setAttachment(attachment);
    req->setReserve(reserve);
    return Send(ServerMessage::SERVER_MAIL_SEND_REQ, req);
}

// The id string is passed on exactly as given, with no check of its form.
bool MailMsgSender::DeleteMail(const std::string& mailIds, int32_t flag) {
    auto req = std::make_shared<DeleteReq>();
    req->setMailIds(mailIds);
    req->setFlag(flag);
    return Send(ServerMessage::SERVER_MAIL_DEL_REQ, req);
}

}  // namespace game
