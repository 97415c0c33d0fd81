/*
 * Builds chat messages as the server would deliver them, one fresh record per call. Channel
 * messages share one builder, and the team and mine-help forms only fix its channel and tag.
 * Private and service messages use record types of their own and are filled separately.
 */
#include "peers/ChatScripts.h"

namespace peers::chat {

using namespace game;

std::shared_ptr<ChatResp> Line(int32_t channel, int64_t roleId, const std::string& name, const std::string& content,
                               const std::string& tag, uint8_t vip, int32_t heroNo) {
    auto r = std::make_shared<ChatResp>();
    r->setResult(1);
    r->setMsgType(channel);
    r->setSendRoleId(roleId);
    r->setSendRoleName(name);
    r->setSendMainHeroNo(heroNo);
    r->setMsgContent(content);
    r->setVipLevel(vip);
    r->setDefendStr(tag);
    return r;
}

std::shared_ptr<ChatResp> Team(int64_t roleId, const std::string& name, const std::string& content) {
    return Line(6, roleId, name, content);
}

// The tag carries the mine and its owner as text: mine 12 of role 5001 gives "mine,12,5001". It
// goes out on channel 1, not the team's 6.
std::shared_ptr<ChatResp> MineHelp(int64_t roleId, const std::string& name, int32_t mineId, int64_t ownerId,
                                   const std::string& content) {
    return Line(1, roleId, name, content, "mine," + std::to_string(mineId) + "," + std::to_string(ownerId));
}

// The sender's hero is fixed, unlike in a channel line.
std::shared_ptr<PersonalChatResp> Private(int64_t roleId, const std::string& name, const std::string& content,
                                          const std::string& toName, int32_t vip) {
    auto r = std::make_shared<PersonalChatResp>();
    r->setResult(1);
    r->setRoleId(roleId);
    r->setRoleName(name);
    r->setSendMainHeroNo(30000001);
    r->setMsgContent(content);
    r->setRecRoleName(toName);
    r->setVipLv(vip);
    return r;
}

// The agent's id is always 9, so only the nickname tells agents apart.
std::shared_ptr<ChatGmccMsgReq> Service(int32_t flag, const std::string& content, const std::string& agent) {
    auto r = std::make_shared<ChatGmccMsgReq>();
    r->setFlag(flag);
    r->setGmId(9);
    r->setGmNickname(agent);
    r->setContent(content);
    return r;
}

}  // namespace peers::chat
