#pragma once
// The chat replies: a channel line (0xD002), a private line (0xD004) and a customer-service
// answer (0xFF1F). Channel codes (`msgType`): 1 world, 2 guild, 3 system bulletin, 4 a channel
// the client only receives, 5 private, 6 team.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

// 0xD002: the server's copy of a channel line to every listener, the sender included. An empty
// `sendRoleName` marks a notice to this player, not a chat line.
class ChatResp final : public MessageBody {
    GAME_RECORD(ChatResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, msgType, MsgType)
    GAME_FIELD(int64_t, sendRoleId, SendRoleId)
    GAME_FIELD(std::string, sendRoleName, SendRoleName)
    GAME_FIELD(uint8_t, sendRace, SendRace)
    GAME_FIELD(int32_t, sendMainHeroNo, SendMainHeroNo)
    GAME_FIELD(int64_t, recRoleId, RecRoleId)
    GAME_FIELD(std::string, recRoleName, RecRoleName)
    GAME_FIELD(std::string, msgContent, MsgContent)
    GAME_FIELD(int64_t, sendTime, SendTime)
    GAME_FIELD(uint8_t, vipLevel, VipLevel)
    GAME_FIELD(std::string, defendStr, DefendStr)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD004: a private line; `roleId` / `roleName` the sender, `recRoleId` / `recRoleName` the
// addressee. An empty `roleName` marks a notice.
class PersonalChatResp final : public MessageBody {
    GAME_RECORD(PersonalChatResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(uint8_t, sendRace, SendRace)
    GAME_FIELD(int32_t, sendMainHeroNo, SendMainHeroNo)
    GAME_FIELD(std::string, msgContent, MsgContent)
    GAME_FIELD(int64_t, chatTime, ChatTime)
    GAME_FIELD(int64_t, recRoleId, RecRoleId)
    GAME_FIELD(std::string, recRoleName, RecRoleName)
    GAME_FIELD(int32_t, vipLv, VipLv)
    GAME_FIELD(std::string, defendStr, DefendStr)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFF1F: a customer-service answer (named "Req", it carries no result); `flag` 9 carries the
// option lists of the service form, other values answers.
class ChatGmccMsgReq final : public MessageBody {
    GAME_RECORD(ChatGmccMsgReq)
    GAME_FIELD(int32_t, flag, Flag)
    GAME_FIELD(int32_t, gmId, GmId)
    GAME_FIELD(std::string, gmNickname, GmNickname)
    GAME_FIELD(std::string, content, Content)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD001: a channel line; the chat window sends addressee 0 and "".
class ChatReq final : public MessageBody {
    GAME_RECORD(ChatReq)
    GAME_FIELD(int32_t, msgType, MsgType)
    GAME_FIELD(int64_t, recRoleId, RecRoleId)
    GAME_FIELD(std::string, recRoleName, RecRoleName)
    GAME_FIELD(std::string, msgContent, MsgContent)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD003: a private line.
class PersonalChatReq final : public MessageBody {
    GAME_RECORD(PersonalChatReq)
    GAME_FIELD(int64_t, recRoleId, RecRoleId)
    GAME_FIELD(std::string, recRoleName, RecRoleName)
    GAME_FIELD(std::string, msgContent, MsgContent)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFF1E: a customer-service line: the service state (0 to 3) and the text twice.
class SendGmccMsgReq final : public MessageBody {
    GAME_RECORD(SendGmccMsgReq)
    GAME_FIELD(uint8_t, flag, Flag)
    GAME_FIELD(std::string, content, Content)
    GAME_FIELD(std::string, addContent, AddContent)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
