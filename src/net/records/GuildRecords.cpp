/*
 * Describes the wire layout of the guild requests and replies by appending field names to a
 * ProtocolSequence, one call per field. The order of the calls is the order on the wire, so moving
 * a call changes the format even though the class itself stays the same. Replies open with result,
 * and those carrying a list put count directly before it. The names are plain strings, so a
 * renamed field or record class must be changed here by hand as well.
 */
#include "net/records/GuildRecords.h"

namespace game {

void GuildApplyRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("guildId", 0);
    ps.add("roleId", 0);
    // Text fields in these guild records go through addString with the extra "flashCode" argument,
    // unlike the numbers, which use add.
    ps.addString("roleName", "flashCode", 0);
    ps.add("roleSex", 0);
    ps.add("roleLevel", 0);
    ps.add("createTime", 0);
}

void QueryGuildResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.addObject("guildInfo", "GuildRe");
    ps.add("count", 0);
    ps.addObjectArray("list", "GuildMemberRe", "count");
}

void GuildMemberResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    // idStr can name more roles than the list holds, because roles that are no longer members
    // appear only here. With "7,9" and count 1, both memberships changed but just one of the two
    // is still a member.
    ps.addString("idStr", "flashCode", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "GuildMemberRe", "count");
}

void QueryGuildLogResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "GuildLogRe", "count");
}

void SearchGuildResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.addString("param", "flashCode", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "GuildRe", "count");
}

void QueryGuildApplyResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "GuildApplyRe", "count");
}

void ManageGuildApplyResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void VisitGuildPrizeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void CreateGuildReq::setSequnce(ProtocolSequence& ps) const {
    ps.addString("name", "flashCode", 0);
    ps.add("icon", 0);
}

void OperateGuildReq::setSequnce(ProtocolSequence& ps) const {
    // The target precedes the action here, while the two manage requests below put the action
    // first.
    ps.add("guildId", 0);
    ps.add("action", 0);
}

void SearchGuildReq::setSequnce(ProtocolSequence& ps) const {
    ps.addString("param", "flashCode", 0);
}

void EditGuildNoticeReq::setSequnce(ProtocolSequence& ps) const {
    ps.addString("notice", "flashCode", 0);
}

void EditGuildSettingReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("guildIcon", 0);
    ps.add("guildType", 0);
    ps.add("minValue", 0);
}

void ManageGuildApplyReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("action", 0);
    ps.add("applyRoleId", 0);
}

void ManageGuildMemberReq::setSequnce(ProtocolSequence& ps) const {
    // Same layout as ManageGuildApplyReq, but the action numbers mean different things: 2 refuses
    // an applicant there and makes an elder here.
    ps.add("action", 0);
    ps.add("memberRoleId", 0);
}

void VisitGuildReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("visitRoleId", 0);
    ps.add("visitType", 0);
}

void CreateGuildResp::setSequnce(ProtocolSequence& ps) const {
    // The create reply is read as QueryGuildResp, whose second field is the guild object and not
    // this id, so the two layouts agree on result alone.
    ps.add("result", 0);
    ps.add("guildId", 0);
}

void DestroyGuildResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("guildId", 0);
}

void OperateGuildResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void EditGuildNoticeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void EditGuildSettingResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void ManageGuildMemberResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void VisitGuildResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

// GuildRe, GuildMemberRe and GuildLogRe are named in the lists above but come from
// SocialRecords.h, so they have no line here.
GAME_REGISTER_RECORD(GuildApplyRe)
GAME_REGISTER_RECORD(QueryGuildResp)
GAME_REGISTER_RECORD(GuildMemberResp)
GAME_REGISTER_RECORD(QueryGuildLogResp)
GAME_REGISTER_RECORD(SearchGuildResp)
GAME_REGISTER_RECORD(QueryGuildApplyResp)
GAME_REGISTER_RECORD(ManageGuildApplyResp)
GAME_REGISTER_RECORD(VisitGuildPrizeResp)
GAME_REGISTER_RECORD(CreateGuildReq)
GAME_REGISTER_RECORD(OperateGuildReq)
GAME_REGISTER_RECORD(SearchGuildReq)
GAME_REGISTER_RECORD(EditGuildNoticeReq)
GAME_REGISTER_RECORD(EditGuildSettingReq)
GAME_REGISTER_RECORD(ManageGuildApplyReq)
GAME_REGISTER_RECORD(ManageGuildMemberReq)
GAME_REGISTER_RECORD(VisitGuildReq)
GAME_REGISTER_RECORD(CreateGuildResp)
GAME_REGISTER_RECORD(DestroyGuildResp)
GAME_REGISTER_RECORD(OperateGuildResp)
GAME_REGISTER_RECORD(EditGuildNoticeResp)
GAME_REGISTER_RECORD(EditGuildSettingResp)
GAME_REGISTER_RECORD(ManageGuildMemberResp)
GAME_REGISTER_RECORD(VisitGuildResp)

}  // namespace game
