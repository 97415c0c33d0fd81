#pragma once
// Scripts of the game server for the friends, the legion guild and the mailbox: the replies and
// pushes as the server fills them, shared by the tests and local-servers. Lists carry their
// counts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/FriendRecords.h"
#include "net/records/GuildRecords.h"
#include "net/records/MailRecords.h"

namespace peers::social {

using Friends = std::vector<std::shared_ptr<game::FriendDetailRe>>;

// A role of the friend lists: level 10 unless given, online when `online`.
std::shared_ptr<game::FriendDetailRe> Friend(int32_t roleId, const std::string& name, bool online = true,
                                             int32_t level = 10);
// An energy gift `egId` sent by that role.
std::shared_ptr<game::FriendDetailRe> Gift(int32_t egId, int32_t roleId, const std::string& name);

// 0xBB02, 0xBB06, 0xBB10, 0xBB12, 0xBB16, 0xBB00 (result 1 unless given).
std::shared_ptr<game::GetFriendListResp> FriendList(Friends friends, Friends black, int32_t result = 1);
std::shared_ptr<game::GetAddRequestResp> Applications(Friends list, int32_t result = 1);
std::shared_ptr<game::SearchRoleInfoResp> Found(Friends list, int32_t result = 1);
std::shared_ptr<game::BeFriendResp> Candidates(Friends list, int32_t action, int32_t result = 1);
std::shared_ptr<game::GetPresentEnergyListResp> Gifts(Friends list, int32_t times, int32_t result = 1);
std::shared_ptr<game::FriendDetailResp> Push(int32_t pushType, Friends list, int32_t result = 1);
// 0xBB04, 0xBB08, 0xBB18, 0xBB20.
std::shared_ptr<game::AddOrDelFriendResp> AddedOrDeleted(int32_t flag, int32_t roleId, int32_t result = 1);
std::shared_ptr<game::DisposeResp> Disposed(int32_t action, int32_t roleId, int32_t result = 1);
std::shared_ptr<game::PresentEnergyResp> Given(int32_t roleId, int32_t result = 1);
std::shared_ptr<game::ReceiveEgResp> Taken(int32_t egId, int32_t roleId, int32_t result = 1);

// A guild of kingdom `race` with `memberNum` members, open to all (type 1) from level 1.
std::shared_ptr<game::GuildRe> Guild(int64_t guildId, const std::string& name, int32_t race, int32_t memberNum,
                                     int32_t result = 1);
// A member of post `memberLv` (0 leader, 1 elder, 2 member) at level 10.
std::shared_ptr<game::GuildMemberRe> Member(int64_t roleId, const std::string& name, int32_t memberLv = 2);
using Members = std::vector<std::shared_ptr<game::GuildMemberRe>>;
// 0xA754 / 0xA764 / 0xA766 / 0xA768: in `guild` with `members` (result 1), or in none (result 0,
// an empty guild record).
std::shared_ptr<game::QueryGuildResp> GuildState(std::shared_ptr<game::GuildRe> guild, Members members);
std::shared_ptr<game::QueryGuildResp> NoGuild();
// 0xA758 / 0xA774 / 0xA780: the changed ids and the new state of those that are members.
std::shared_ptr<game::GuildMemberResp> MemberChange(const std::string& idStr, Members list, int32_t result = 1);
// A log line of `action` done by that role at `time`.
std::shared_ptr<game::GuildLogRe> LogLine(int64_t guildId, int32_t action, int64_t opRoleId, const std::string& opRoleName,
                                          int64_t time);
std::shared_ptr<game::QueryGuildLogResp> Log(std::vector<std::shared_ptr<game::GuildLogRe>> list, int32_t result = 1);
std::shared_ptr<game::SearchGuildResp> SearchResult(const std::string& param, std::vector<std::shared_ptr<game::GuildRe>> list,
                                                    int32_t result = 1);
std::shared_ptr<game::QueryGuildApplyResp> GuildApplications(std::vector<std::shared_ptr<game::GuildApplyRe>> list,
                                                             int32_t result = 1);
// The legion guild screens' other replies: an application of that role to `guildId`; a log line
// with the role acted upon; 0xA772 (the answer to an application), 0xA776 / 0xA778 (the guild
// after its notice or settings changed: result 1 unless given), 0xA782 (the visit reward).
std::shared_ptr<game::GuildApplyRe> Application(int64_t guildId, int64_t roleId, const std::string& name, int32_t level,
                                                int32_t sex = 0);
std::shared_ptr<game::GuildLogRe> LogLine(int64_t guildId, int32_t action, const std::string& opRoleName,
                                          const std::string& roleNamebyOp, int64_t time);
std::shared_ptr<game::ManageGuildApplyResp> ApplicationAnswered(int32_t result = 1);
std::shared_ptr<game::GuildRe> GuildChanged(std::shared_ptr<game::GuildRe> guild, int32_t result = 1);
std::shared_ptr<game::VisitGuildPrizeResp> VisitReward(int32_t result = 1);

// A received mail, unread unless `read`.
std::shared_ptr<game::ReceiveMailInfo> Mail(int64_t mailId, const std::string& from, const std::string& title,
                                            const std::string& content, const std::string& attachment, bool read,
                                            int64_t sendTime);
// 0xD013, 0xD009, 0xD021, 0xD016.
std::shared_ptr<game::ListResp> MailList(std::vector<std::shared_ptr<game::ReceiveMailInfo>> mails, int32_t result = 1);
std::shared_ptr<game::ReadMailResp> Read(int64_t mailId, int32_t result = 1);
std::shared_ptr<game::GetAttachmentResp> AttachmentTaken(int64_t mailId, int32_t result = 1);
std::shared_ptr<game::MailRemindResp> NewMail();

}  // namespace peers::social
