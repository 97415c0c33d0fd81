#pragma once
// The legion guild records beyond the shared ones of SocialRecords.h (GuildRe, GuildMemberRe,
// GuildLogRe). The club has records of its own.
#include <cstdint>
#include <memory>
#include <string>

#include "net/MessageBody.h"
#include "net/records/SocialRecords.h"

namespace game {

// One application to join the guild: the applicant and when it was made.
class GuildApplyRe final : public MessageBody {
    GAME_RECORD(GuildApplyRe)
    GAME_FIELD(int64_t, guildId, GuildId)
    GAME_FIELD(int64_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, roleSex, RoleSex)
    GAME_FIELD(int32_t, roleLevel, RoleLevel)
    GAME_FIELD(int64_t, createTime, CreateTime)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA754, 0xA764, 0xA766, 0xA768: the player's guild (result 1) or none (any other result), and its members.
class QueryGuildResp final : public MessageBody {
    GAME_RECORD(QueryGuildResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::shared_ptr<GuildRe>, guildInfo, GuildInfo)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<GuildMemberRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA758, 0xA774, 0xA780: the role ids whose membership changed (decimal, joined by ",") and the new state of those that are members.
class GuildMemberResp final : public MessageBody {
    GAME_RECORD(GuildMemberResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, idStr, IdStr)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<GuildMemberRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA760: the guild's log.
class QueryGuildLogResp final : public MessageBody {
    GAME_RECORD(QueryGuildLogResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<GuildLogRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA762: the guilds found; `param` echoes the search text (empty: the guilds to join).
class SearchGuildResp final : public MessageBody {
    GAME_RECORD(SearchGuildResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, param, Param)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<GuildRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA770: the applications to the player's guild.
class QueryGuildApplyResp final : public MessageBody {
    GAME_RECORD(QueryGuildApplyResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<GuildApplyRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA772.
class ManageGuildApplyResp final : public MessageBody {
    GAME_RECORD(ManageGuildApplyResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA782.
class VisitGuildPrizeResp final : public MessageBody {
    GAME_RECORD(VisitGuildPrizeResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA765: the new guild's name and icon number.
class CreateGuildReq final : public MessageBody {
    GAME_RECORD(CreateGuildReq)
    GAME_FIELD(std::string, name, Name)
    GAME_FIELD(int32_t, icon, Icon)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA763: act on another guild (action 1: join, or apply to, it).
class OperateGuildReq final : public MessageBody {
    GAME_RECORD(OperateGuildReq)
    GAME_FIELD(int64_t, guildId, GuildId)
    GAME_FIELD(int32_t, action, Action)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA761: a name or id; empty asks for the guilds the player may join.
class SearchGuildReq final : public MessageBody {
    GAME_RECORD(SearchGuildReq)
    GAME_FIELD(std::string, param, Param)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA775.
class EditGuildNoticeReq final : public MessageBody {
    GAME_RECORD(EditGuildNoticeReq)
    GAME_FIELD(std::string, notice, Notice)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA777: icon, join rule and level, as the GuildRe fields of those names.
class EditGuildSettingReq final : public MessageBody {
    GAME_RECORD(EditGuildSettingReq)
    GAME_FIELD(int32_t, guildIcon, GuildIcon)
    GAME_FIELD(int32_t, guildType, GuildType)
    GAME_FIELD(int32_t, minValue, MinValue)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA771: 1 accept, 2 refuse the application of that role.
class ManageGuildApplyReq final : public MessageBody {
    GAME_RECORD(ManageGuildApplyReq)
    GAME_FIELD(int32_t, action, Action)
    GAME_FIELD(int64_t, applyRoleId, ApplyRoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA773: 1 hand over the leadership, 2 make an elder, 3 expel.
class ManageGuildMemberReq final : public MessageBody {
    GAME_RECORD(ManageGuildMemberReq)
    GAME_FIELD(int32_t, action, Action)
    GAME_FIELD(int64_t, memberRoleId, MemberRoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA779: visit a member; 1 free, 2 paid with money, 3 paid with gold.
class VisitGuildReq final : public MessageBody {
    GAME_RECORD(VisitGuildReq)
    GAME_FIELD(int64_t, visitRoleId, VisitRoleId)
    GAME_FIELD(int32_t, visitType, VisitType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// On the wire, taken by no handler (the create reply is read as QueryGuildResp).
class CreateGuildResp final : public MessageBody {
    GAME_RECORD(CreateGuildResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, guildId, GuildId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// On the wire, taken by no handler.
class DestroyGuildResp final : public MessageBody {
    GAME_RECORD(DestroyGuildResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, guildId, GuildId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// On the wire, taken by no handler.
class OperateGuildResp final : public MessageBody {
    GAME_RECORD(OperateGuildResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// On the wire, taken by no handler.
class EditGuildNoticeResp final : public MessageBody {
    GAME_RECORD(EditGuildNoticeResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// On the wire, taken by no handler.
class EditGuildSettingResp final : public MessageBody {
    GAME_RECORD(EditGuildSettingResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// On the wire, taken by no handler.
class ManageGuildMemberResp final : public MessageBody {
    GAME_RECORD(ManageGuildMemberResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// On the wire, taken by no handler.
class VisitGuildResp final : public MessageBody {
    GAME_RECORD(VisitGuildResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
