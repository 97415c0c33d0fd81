#pragma once
// Scripts of the game server for the chat window: channel, team, mine-tagged, private and
// customer-service lines as the server fills them, shared by the tests and local-servers.
#include <cstdint>
#include <memory>
#include <string>

#include "net/records/ChatRecords.h"

namespace peers::chat {

// 0xD002: a line of `channel` (1 world, 2 guild, 6 team) from that role, its portrait the hero
// 30000001 unless given; `tag` is the line's action tag, `vip` the sender's VIP level.
std::shared_ptr<game::ChatResp> Line(int32_t channel, int64_t roleId, const std::string& name, const std::string& content,
                                     const std::string& tag = "", uint8_t vip = 0, int32_t heroNo = 30000001);
// 0xD002: a team line (channel 6).
std::shared_ptr<game::ChatResp> Team(int64_t roleId, const std::string& name, const std::string& content);
// 0xD002: a world line asking for help in mine `mineId` of role `ownerId` (tag "mine,<mine>,<role>").
std::shared_ptr<game::ChatResp> MineHelp(int64_t roleId, const std::string& name, int32_t mineId, int64_t ownerId,
                                         const std::string& content);
// 0xD004: a private line from `roleId` to `toName`.
std::shared_ptr<game::PersonalChatResp> Private(int64_t roleId, const std::string& name, const std::string& content,
                                                const std::string& toName = "", int32_t vip = 0);
// 0xFF1F: a customer-service record of `flag` (1 the option lists "P1;P2#I1;I2", 2 and 10 an
// agent's line, 3 the end of the chat, 4 connected with a line).
std::shared_ptr<game::ChatGmccMsgReq> Service(int32_t flag, const std::string& content, const std::string& agent = "Agent");

}  // namespace peers::chat
