/*
 * Gives the wire order of chat lines and customer-service messages, in both directions. Numbers go
 * in with add, while text goes in with addString and the extra argument "flashCode", which names,
 * contents and defendStr share. A new text field here should follow the same form.
 */
#include "net/records/ChatRecords.h"

namespace game {

void ChatResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("msgType", 0);
    ps.add("sendRoleId", 0);
    ps.addString("sendRoleName", "flashCode", 0);
    ps.add("sendRace", 0);
    ps.add("sendMainHeroNo", 0);
    ps.add("recRoleId", 0);
    ps.addString("recRoleName", "flashCode", 0);
    ps.addString("msgContent", "flashCode", 0);
    ps.add("sendTime", 0);
    ps.add("vipLevel", 0);
    ps.addString("defendStr", "flashCode", 0);
}

// Close to ChatResp but not interchangeable with it: the text and time come before the addressee
// here and after it there. The VIP level is also 4 bytes wide as vipLv, against 1 byte as
// vipLevel.
void PersonalChatResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("roleId", 0);
    ps.addString("roleName", "flashCode", 0);
    ps.add("sendRace", 0);
    ps.add("sendMainHeroNo", 0);
    ps.addString("msgContent", "flashCode", 0);
    ps.add("chatTime", 0);
    ps.add("recRoleId", 0);
    ps.addString("recRoleName", "flashCode", 0);
    ps.add("vipLv", 0);
    ps.addString("defendStr", "flashCode", 0);
}

void ChatGmccMsgReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("flag", 0);
    ps.add("gmId", 0);
    ps.addString("gmNickname", "flashCode", 0);
    ps.addString("content", "flashCode", 0);
}

void ChatReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("msgType", 0);
    // The addressee fields stay in the sequence for a channel line too, where the chat window
    // fills them with 0 and "".
    ps.add("recRoleId", 0);
    ps.addString("recRoleName", "flashCode", 0);
    ps.addString("msgContent", "flashCode", 0);
}

void PersonalChatReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("recRoleId", 0);
    ps.addString("recRoleName", "flashCode", 0);
    ps.addString("msgContent", "flashCode", 0);
}

void SendGmccMsgReq::setSequnce(ProtocolSequence& ps) const {
    // A single byte here, while the flag of ChatGmccMsgReq takes 4.
    ps.add("flag", 0);
    ps.addString("content", "flashCode", 0);
    ps.addString("addContent", "flashCode", 0);
}

GAME_REGISTER_RECORD(ChatReq)
GAME_REGISTER_RECORD(PersonalChatReq)
GAME_REGISTER_RECORD(SendGmccMsgReq)
GAME_REGISTER_RECORD(ChatResp)
GAME_REGISTER_RECORD(PersonalChatResp)
GAME_REGISTER_RECORD(ChatGmccMsgReq)

}  // namespace game
