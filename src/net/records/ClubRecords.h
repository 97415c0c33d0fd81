#pragma once
// The club records: clubs, members, events and applications, and the club requests and
// replies (0xBB25 to 0xBB48). The club is not the legion guild (GuildRecords.h).
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

// One club of a club list (its icon sprite is "club_" + imageId).
class ClubInfoRe final : public MessageBody {
    GAME_RECORD(ClubInfoRe)
    GAME_FIELD(int32_t, clubId, ClubId)
    GAME_FIELD(std::string, clubName, ClubName)
    GAME_FIELD(int32_t, level, Level)
    GAME_FIELD(int32_t, imageId, ImageId)
    GAME_FIELD(std::string, declaration, Declaration)
    GAME_FIELD(int32_t, memberNum, MemberNum)
    GAME_FIELD(int32_t, memberNumLimit, MemberNumLimit)
    GAME_FIELD(int64_t, createTime, CreateTime)
    GAME_FIELD(int32_t, build, Build)
    GAME_FIELD(int32_t, levelLimit, LevelLimit)
    GAME_FIELD(int32_t, isReq, IsReq)
    GAME_FIELD(int32_t, isApprove, IsApprove)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One member; `flag` the post (1 president, 2 vice president, 3 officer, 0 member).
class ClubRoleInfoRe final : public MessageBody {
    GAME_RECORD(ClubRoleInfoRe)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, level, Level)
    GAME_FIELD(int32_t, contribution, Contribution)
    GAME_FIELD(int32_t, flag, Flag)
    GAME_FIELD(int32_t, loginStatus, LoginStatus)
    GAME_FIELD(int64_t, time, Time)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One entry of the club's event log (`eve` the kind, shown by "guildEvent" + kind).
class ClubEveInfoRe final : public MessageBody {
    GAME_RECORD(ClubEveInfoRe)
    GAME_FIELD(int32_t, id, Id)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, level, Level)
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(int32_t, eve, Eve)
    GAME_FIELD(int64_t, time, Time)
    GAME_FIELD(int32_t, flag, Flag)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// The event entry without `id`; no message carries it.
class ClubEventInfoRe final : public MessageBody {
    GAME_RECORD(ClubEventInfoRe)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, level, Level)
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(int32_t, eve, Eve)
    GAME_FIELD(int64_t, time, Time)
    GAME_FIELD(int32_t, flag, Flag)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One application to join.
class ClubRequestInfoRe final : public MessageBody {
    GAME_RECORD(ClubRequestInfoRe)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, fightValue, FightValue)
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(int32_t, level, Level)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB25.
class CreateClubReq final : public MessageBody {
    GAME_RECORD(CreateClubReq)
    GAME_FIELD(std::string, clubName, ClubName)
    GAME_FIELD(int32_t, imageId, ImageId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB26: the new club's id and a change to one role resource; `time` the wait left (result 2).
class CreateClubResp final : public MessageBody {
    GAME_RECORD(CreateClubResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, id, Id)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
    GAME_FIELD(int64_t, time, Time)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB28: the role's club (result 0: none), its members, events and applications.
class GetClubInfoResp final : public MessageBody {
    GAME_RECORD(GetClubInfoResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, clubId, ClubId)
    GAME_FIELD(std::string, clubName, ClubName)
    GAME_FIELD(int32_t, imageId, ImageId)
    GAME_FIELD(std::string, declaration, Declaration)
    GAME_FIELD(std::string, description, Description)
    GAME_FIELD(int32_t, memberNum, MemberNum)
    GAME_FIELD(int32_t, memberNumLimit, MemberNumLimit)
    GAME_FIELD(int32_t, flag, Flag)
    GAME_FIELD(int32_t, build, Build)
    GAME_FIELD(int32_t, levelLimit, LevelLimit)
    GAME_FIELD(int32_t, approve, Approve)
    GAME_FIELD(int32_t, level, Level)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<ClubRoleInfoRe>, list, List)
    GAME_FIELD(int32_t, eveListCount, EveListCount)
    GAME_FIELD(RecordList<ClubEveInfoRe>, eveList, EveList)
    GAME_FIELD(int32_t, requestCount, RequestCount)
    GAME_FIELD(RecordList<ClubRequestInfoRe>, requestList, RequestList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB29: 0 apply to join, 1 leave the own club.
class JoinClubReq final : public MessageBody {
    GAME_RECORD(JoinClubReq)
    GAME_FIELD(int32_t, clubId, ClubId)
    GAME_FIELD(int32_t, action, Action)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB30: `flag` 0 joined at once, 1 waiting for approval; `time` the wait left (result 2).
class JoinClubResp final : public MessageBody {
    GAME_RECORD(JoinClubResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, action, Action)
    GAME_FIELD(int32_t, flag, Flag)
    GAME_FIELD(int64_t, time, Time)
    GAME_FIELD(int32_t, clubId, ClubId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB31: 0 accept, 1 refuse the application of roleId, 2 expel it, 3 dismiss the club.
class OperationClubReq final : public MessageBody {
    GAME_RECORD(OperationClubReq)
    GAME_FIELD(int32_t, clubId, ClubId)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(int32_t, action, Action)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB32.
class OperationClubResp final : public MessageBody {
    GAME_RECORD(OperationClubResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, clubId, ClubId)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(int32_t, action, Action)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB33: flag 0 and "" for the clubs to join, 1 and a typed name to search.
class SearchClubReq final : public MessageBody {
    GAME_RECORD(SearchClubReq)
    GAME_FIELD(int32_t, flag, Flag)
    GAME_FIELD(std::string, name, Name)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB34: result 1 the clubs to join, 2 search results.
class SearchClubResp final : public MessageBody {
    GAME_RECORD(SearchClubResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<ClubInfoRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB35: `flag` the approval setting.
class UpdateClubInfoReq final : public MessageBody {
    GAME_RECORD(UpdateClubInfoReq)
    GAME_FIELD(int32_t, clubId, ClubId)
    GAME_FIELD(std::string, declaration, Declaration)
    GAME_FIELD(std::string, description, Description)
    GAME_FIELD(int32_t, imageId, ImageId)
    GAME_FIELD(int32_t, flag, Flag)
    GAME_FIELD(int32_t, levelLimit, LevelLimit)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB36.
class UpdateClubInfoResp final : public MessageBody {
    GAME_RECORD(UpdateClubInfoResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, clubId, ClubId)
    GAME_FIELD(std::string, declaration, Declaration)
    GAME_FIELD(std::string, description, Description)
    GAME_FIELD(int32_t, imageId, ImageId)
    GAME_FIELD(int32_t, flag, Flag)
    GAME_FIELD(int32_t, levelLimit, LevelLimit)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB37: reqType 1 the event log (0xBB38), 3 the members (0xBB42).
class ClubInfoMsgProcessorReq final : public MessageBody {
    GAME_RECORD(ClubInfoMsgProcessorReq)
    GAME_FIELD(int32_t, reqType, ReqType)
    GAME_FIELD(int32_t, clubId, ClubId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB38.
class ClubEveInfoMsgResp final : public MessageBody {
    GAME_RECORD(ClubEveInfoMsgResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, eveListCount, EveListCount)
    GAME_FIELD(RecordList<ClubEveInfoRe>, eveList, EveList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB40 (unasked): result 1 applications to add, 2 to remove.
class ClubJoinRequestInfoMsgResp final : public MessageBody {
    GAME_RECORD(ClubJoinRequestInfoMsgResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, requestCount, RequestCount)
    GAME_FIELD(RecordList<ClubRequestInfoRe>, requestList, RequestList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB42.
class ClubRoleMemberInfoMsgResp final : public MessageBody {
    GAME_RECORD(ClubRoleMemberInfoMsgResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<ClubRoleInfoRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB43: the member and its new post.
class ClubAppointReq final : public MessageBody {
    GAME_RECORD(ClubAppointReq)
    GAME_FIELD(int32_t, clubRoleId, ClubRoleId)
    GAME_FIELD(int32_t, flag, Flag)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB44.
class ClubAppointResp final : public MessageBody {
    GAME_RECORD(ClubAppointResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, clubRoleId, ClubRoleId)
    GAME_FIELD(int32_t, flag, Flag)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB45: the donation row's No less one.
class ClubBuildReq final : public MessageBody {
    GAME_RECORD(ClubBuildReq)
    GAME_FIELD(int32_t, flag, Flag)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB46: construction points, the cost's resource change, the contribution gained.
class ClubBuildResp final : public MessageBody {
    GAME_RECORD(ClubBuildResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, build, Build)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
    GAME_FIELD(int32_t, clubContribution, ClubContribution)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB48.
class ClubUpgradeResp final : public MessageBody {
    GAME_RECORD(ClubUpgradeResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
