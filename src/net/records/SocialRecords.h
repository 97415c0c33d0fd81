#pragma once
// The records the friend, mail and guild replies share: one role of the friend lists, one
// received mail, a guild, a guild member and one guild log line.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

// One role as a friend, applicant, role that added the player, black-list entry or gift sender.
class FriendDetailRe final : public MessageBody {
    GAME_RECORD(FriendDetailRe)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, level, Level)
    GAME_FIELD(int32_t, fightValue, FightValue)
    GAME_FIELD(int32_t, status, Status)        // 0 offline, else online
    GAME_FIELD(int64_t, applyTime, ApplyTime)  // when the application was made; orders them
    GAME_FIELD(int32_t, heroNo, HeroNo)        // the role's main hero, for the portrait
    GAME_FIELD(int32_t, egId, EgId)            // id of a received energy gift; gifts are keyed by it
    GAME_FIELD(int32_t, canGive, CanGive)      // 0 while today's energy gift may still be sent
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One received mail.
class ReceiveMailInfo final : public MessageBody {
    GAME_RECORD(ReceiveMailInfo)
    GAME_FIELD(int64_t, mailId, MailId)
    GAME_FIELD(uint8_t, mailType, MailType)
    GAME_FIELD(int32_t, sendRoleId, SendRoleId)
    GAME_FIELD(std::string, sendRoleName, SendRoleName)
    GAME_FIELD(std::string, mailTitle, MailTitle)
    GAME_FIELD(std::string, mailContent, MailContent)
    GAME_FIELD(int64_t, sendTime, SendTime)
    GAME_FIELD(uint8_t, readState, ReadState)  // 0 unread, 1 read
    // Attached items: entries separated by ";", each the item number and the count in decimal
    // separated by ","; empty when the mail carries nothing.
    GAME_FIELD(std::string, attachment, Attachment)
    GAME_FIELD(std::string, reserve, Reserve)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// A guild: a whole reply (result 1 success) and a record inside other records.
class GuildRe final : public MessageBody {
    GAME_RECORD(GuildRe)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, guildId, GuildId)
    GAME_FIELD(std::string, guildName, GuildName)
    GAME_FIELD(std::string, guildNotice, GuildNotice)
    GAME_FIELD(int32_t, guildIcon, GuildIcon)
    GAME_FIELD(int32_t, guildType, GuildType)  // 1 open, 2 on consent, 3 closed
    GAME_FIELD(int32_t, minValue, MinValue)    // role level needed to join
    GAME_FIELD(int32_t, hyPoint, HyPoint)      // activity points
    GAME_FIELD(int32_t, race, Race)            // the kingdom, as the role's race codes
    GAME_FIELD(int32_t, memberNum, MemberNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class GuildMemberRe final : public MessageBody {
    GAME_RECORD(GuildMemberRe)
    GAME_FIELD(int64_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, roleSex, RoleSex)
    GAME_FIELD(int32_t, roleLevel, RoleLevel)
    GAME_FIELD(int32_t, memberLv, MemberLv)  // 0 leader, 1 elder, 2 member
    GAME_FIELD(int32_t, hyPoint, HyPoint)
    GAME_FIELD(int32_t, visitNum, VisitNum)
    GAME_FIELD(int32_t, visitlimit, Visitlimit)
    GAME_FIELD(int32_t, visitMoney, VisitMoney)
    GAME_FIELD(int32_t, allotNum, AllotNum)
    GAME_FIELD(int64_t, lastloginTime, LastloginTime)
    GAME_FIELD(int32_t, weekhyPoint, WeekhyPoint)
    GAME_FIELD(int32_t, weekFightNum, WeekFightNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One guild log line: what happened, who did it, to whom, when (server milliseconds).
class GuildLogRe final : public MessageBody {
    GAME_RECORD(GuildLogRe)
    GAME_FIELD(int64_t, guildId, GuildId)
    GAME_FIELD(int32_t, action, Action)
    GAME_FIELD(int64_t, opRoleId, OpRoleId)
    GAME_FIELD(std::string, opRoleName, OpRoleName)
    GAME_FIELD(int64_t, roleIdbyOp, RoleIdbyOp)
    GAME_FIELD(std::string, roleNamebyOp, RoleNamebyOp)
    GAME_FIELD(int32_t, chapterNo, ChapterNo)
    GAME_FIELD(int64_t, time, Time)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD012: the mail list query; every sender passes 0 and 0.
class ListReq final : public MessageBody {
    GAME_RECORD(ListReq)
    GAME_FIELD(int32_t, flag, Flag)
    GAME_FIELD(int32_t, index, Index)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
