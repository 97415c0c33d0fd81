/*
 * Gives the wire order of the flat records shared by friend, mail and guild replies, plus the mail
 * list query. None of them nests another record or carries a count for an array, so each is a
 * plain run of numbers and strings.
 */
#include "net/records/SocialRecords.h"

namespace game {

void FriendDetailRe::setSequnce(ProtocolSequence& ps) const {
    // An int32 here, while GuildMemberRe declares its roleId as int64.
    ps.add("roleId", 0);
    ps.addString("roleName", "flashCode", 0);
    ps.add("level", 0);
    ps.add("fightValue", 0);
    ps.add("status", 0);
    ps.add("applyTime", 0);
    ps.add("heroNo", 0);
    ps.add("egId", 0);
    ps.add("canGive", 0);
}

void ReceiveMailInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("mailId", 0);
    ps.add("mailType", 0);
    ps.add("sendRoleId", 0);
    ps.addString("sendRoleName", "flashCode", 0);
    ps.addString("mailTitle", "flashCode", 0);
    ps.addString("mailContent", "flashCode", 0);
    ps.add("sendTime", 0);
    ps.add("readState", 0);
    // Travels as one string that the reader has to split: "101,2;205,1" stands for two of item 101
    // and one of item 205.
    ps.addString("attachment", "flashCode", 0);
    ps.addString("reserve", "flashCode", 0);
}

void GuildRe::setSequnce(ProtocolSequence& ps) const {
    // Stays first even when the guild sits inside another record, because the same layout also
    // serves as a whole reply.
    ps.add("result", 0);
    ps.add("guildId", 0);
    ps.addString("guildName", "flashCode", 0);
    ps.addString("guildNotice", "flashCode", 0);
    ps.add("guildIcon", 0);
    ps.add("guildType", 0);
    ps.add("minValue", 0);
    ps.add("hyPoint", 0);
    ps.add("race", 0);
    // A plain number: no member array follows it in this record.
    ps.add("memberNum", 0);
}

void GuildMemberRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.addString("roleName", "flashCode", 0);
    ps.add("roleSex", 0);
    ps.add("roleLevel", 0);
    ps.add("memberLv", 0);
    ps.add("hyPoint", 0);
    ps.add("visitNum", 0);
    ps.add("visitlimit", 0);
    ps.add("visitMoney", 0);
    ps.add("allotNum", 0);
    // The one 64-bit number among the int32 fields that follow roleName.
    ps.add("lastloginTime", 0);
    ps.add("weekhyPoint", 0);
    ps.add("weekFightNum", 0);
}

void GuildLogRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("guildId", 0);
    ps.add("action", 0);
    ps.add("opRoleId", 0);
    ps.addString("opRoleName", "flashCode", 0);
    ps.add("roleIdbyOp", 0);
    ps.addString("roleNamebyOp", "flashCode", 0);
    ps.add("chapterNo", 0);
    ps.add("time", 0);
}

void ListReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("flag", 0);
    ps.add("index", 0);
}

GAME_REGISTER_RECORD(FriendDetailRe)
GAME_REGISTER_RECORD(ReceiveMailInfo)
GAME_REGISTER_RECORD(GuildRe)
GAME_REGISTER_RECORD(GuildMemberRe)
GAME_REGISTER_RECORD(GuildLogRe)

GAME_REGISTER_RECORD(ListReq)

}  // namespace game
