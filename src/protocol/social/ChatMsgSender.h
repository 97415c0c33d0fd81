#pragma once
// ChatMsgSender: the chat requests to the game server. Static, main thread, no wait indicator.
// A text too long for the wire (more than 65535 bytes) is not sent and is logged. Each returns
// false when nothing went out.
#include <cstdint>
#include <string>

namespace game {

class ChatMsgSender {
public:
    // 0xD001 ChatReq {msgType = type, recRoleId = roleId, recRoleName = roleName, msgContent =
    // content}, in that order whatever the argument order.
    static bool ChatSend(int32_t type, const std::string& content, int64_t roleId, const std::string& roleName);
    // 0xD003 PersonalChatReq {recRoleId = roleId, recRoleName = roleName, msgContent = content}.
    static bool PersonalChatSend(const std::string& roleName, const std::string& content, int64_t roleId);
    // 0xFF1E SendGmccMsgReq {flag = type, content, addContent}.
    static bool SendMessageToGM(uint8_t type, const std::string& content, const std::string& addContent);
};

}  // namespace game
