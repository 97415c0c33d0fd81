#pragma once
// ClubMsgSender: the club requests to the game server (the legion guild has GuildSender).
// Static, main thread. Every request opens the wait indicator first; the club receiver closes
// it. When nothing went out (the game connection is not open) the indicator closes again, the
// id is logged and the result is false.
#include <cstdint>
#include <string>

namespace game {

class ClubMsgSender {
public:
    // 0xBB25 CreateClubReq {clubName, imageId}.
    static bool CreateClub(const std::string& clubName, int32_t imageId);
    // The role's own club: head-only 0xBB27.
    static bool GetClubInfo();
    // 0xBB29 JoinClubReq {clubId, action}: 0 apply to join, 1 leave.
    static bool JoinClub(int32_t clubId, int32_t action);
    // 0xBB31 OperationClubReq {clubId, roleId, action}: 0 accept, 1 refuse, 2 expel, 3 dismiss.
    static bool OperationClub(int32_t clubId, int32_t roleId, int32_t action);
    // 0xBB33 SearchClubReq {flag, name}: 0 and "" list the clubs to join, 1 searches a name.
    static bool SearchClub(int32_t flag, const std::string& name);
    // 0xBB35 UpdateClubInfoReq {clubId, declaration = xuanyan, description = gonggao, imageId,
    // flag, levelLimit = limit}.
    static bool UpdateClubInfo(int32_t clubId, const std::string& xuanyan, const std::string& gonggao, int32_t imageId,
                               int32_t flag, int32_t limit);
    // 0xBB37 ClubInfoMsgProcessorReq {reqType, clubId}: 1 the event log, 3 the members.
    static bool GetClubListInfo(int32_t reqType, int32_t clubId);
    // 0xBB43 ClubAppointReq {clubRoleId, flag}: 1 president, 2 vice president, 3 officer, 0 member.
    static bool ClubAppoint(int32_t clubRoleId, int32_t flag);
    // 0xBB45 ClubBuildReq {flag}: the donation row's No less one.
    static bool ClubBuild(int32_t flag);
    // Head-only 0xBB47: raise the club's level.
    static bool ClubUpgrade();
};

}  // namespace game
