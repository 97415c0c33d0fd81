/*
 * Sends channel chat, private chat and customer-service messages in the same three steps: check
 * the texts, fill the record, hand it to Client. The check comes first, so no record is built for
 * a text that cannot travel. A false return covers both a refused text and a failed send, and the
 * caller cannot tell which it was.
 */
#include "protocol/social/ChatMsgSender.h"

#include <limits>
#include <memory>

#include "core/Logger.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/ChatRecords.h"

namespace game {

namespace {

// A text field travels after an unsigned 16-bit byte count.
bool FitsTheWire(int32_t id, std::initializer_list<const std::string*> texts) {
    // size() counts bytes, not characters: 21845 characters of three bytes each make 65535 and
    // still pass, one more byte does not. The first text that is too long ends the check, so only
    // that one is logged.
    for (const std::string* t : texts)
        if (t->size() > std::numeric_limits<uint16_t>::max()) {
            Logger::LogError("ChatMsgSender: " + ServerMessage::Describe(id) + " not sent, a text of " +
                             std::to_string(t->size()) + " bytes is too long for the wire");
            return false;
        }
    return true;
}

// Returns Client's answer unchanged; no indicator is involved, so the return value is all a caller
// has to react to.
bool Send(int32_t id, std::shared_ptr<MessageBody> body) {
    return Client::SendMessage(id, std::move(body), Client::ServerName::GameServer);
}

}  // namespace

bool ChatMsgSender::ChatSend(int32_t type, const std::string& content, int64_t roleId, const std::string& roleName) {
    if (!FitsTheWire(ServerMessage::SERVER_CHAT_REQ, {&content, &roleName})) return false;
    auto req = std::make_shared<ChatReq>();
    req->setMsgType(type);
    req->setRecRoleId(roleId);
    req->setRecRoleName(roleName);
    req->setMsgContent(content);
    return Send(ServerMessage::SERVER_CHAT_REQ, req);
}

bool ChatMsgSender::PersonalChatSend(const std::string& roleName, const std::string& content, int64_t roleId) {
    if (!FitsTheWire(ServerMessage::SERVER_PERSONALCHAT_REQ, {&content, &roleName})) return false;
    auto req = std::make_shared<PersonalChatReq>();
    req->setRecRoleId(roleId);
    req->setRecRoleName(roleName);
    req->setMsgContent(content);
    return Send(ServerMessage::SERVER_PERSONALCHAT_REQ, req);
}

bool ChatMsgSender::SendMessageToGM(uint8_t type, const std::string& content, const std::string& addContent) {
    if (!FitsTheWire(ServerMessage::SERVER_GMCC_REQ, {&content, &addContent})) return false;
    auto req = std::make_shared<SendGmccMsgReq>();
    req->setFlag(type);
    req->setContent(content);
    req->setAddContent(addContent);
    return Send(ServerMessage::SERVER_GMCC_REQ, req);
}

}  // namespace game
