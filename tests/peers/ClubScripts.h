#pragma once
// Scripts of the game server for the club and the chat: the replies and pushes as the server
// fills them, shared by the tests and local-servers. Lists carry their counts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ChatRecords.h"
#include "net/records/ClubRecords.h"

namespace peers::club {

// A member of post `flag` (1 president, 2 vice president, 3 officer, 0 member), online.
std::shared_ptr<game::ClubRoleInfoRe> Member(int32_t roleId, const std::string& name, int32_t flag = 0);
std::shared_ptr<game::ClubRequestInfoRe> Application(int32_t roleId, const std::string& name);
std::shared_ptr<game::ClubEveInfoRe> Event(int32_t id, int32_t roleId, const std::string& name, int32_t eve, int64_t time);
std::shared_ptr<game::ClubInfoRe> Listed(int32_t clubId, const std::string& name, int32_t memberNum);

// 0xBB28: the role's club `clubId` at level 1 with those members (result 1), or none (0).
std::shared_ptr<game::GetClubInfoResp> Info(int32_t clubId, const std::string& name,
                                            std::vector<std::shared_ptr<game::ClubRoleInfoRe>> members,
                                            std::vector<std::shared_ptr<game::ClubEveInfoRe>> events = {},
                                            std::vector<std::shared_ptr<game::ClubRequestInfoRe>> requests = {});
std::shared_ptr<game::GetClubInfoResp> NoClub();
// 0xBB26 (result 1 unless given): the new club and the creation's cost.
std::shared_ptr<game::CreateClubResp> Created(int32_t id, uint8_t sourceType, int32_t change, int32_t result = 1,
                                              int64_t time = 0);
// 0xBB30, 0xBB32, 0xBB34, 0xBB38, 0xBB42 and, below, 0xBB46.
std::shared_ptr<game::JoinClubResp> Joined(int32_t action, int32_t flag, int32_t clubId, int32_t result = 1, int64_t time = 0);
std::shared_ptr<game::OperationClubResp> Operated(int32_t clubId, int32_t roleId, int32_t action, int32_t result = 1);
std::shared_ptr<game::SearchClubResp> Clubs(std::vector<std::shared_ptr<game::ClubInfoRe>> list, int32_t result = 1);
std::shared_ptr<game::ClubEveInfoMsgResp> Events(std::vector<std::shared_ptr<game::ClubEveInfoRe>> list, int32_t result = 1);
std::shared_ptr<game::ClubRoleMemberInfoMsgResp> Members(std::vector<std::shared_ptr<game::ClubRoleInfoRe>> list,
                                                        int32_t result = 1);
// 0xBB36: the saved settings (result 1 unless given), as the request carried them.
std::shared_ptr<game::UpdateClubInfoResp> Saved(const game::UpdateClubInfoReq& req, int32_t result = 1);
// 0xBB40 (pushed): applications to add (result 1) or to take off the list (result 2).
std::shared_ptr<game::ClubJoinRequestInfoMsgResp> Requests(std::vector<std::shared_ptr<game::ClubRequestInfoRe>> list,
                                                           int32_t result = 1);
// 0xBB44: the member's new post.
std::shared_ptr<game::ClubAppointResp> Appointed(int32_t clubRoleId, int32_t flag, int32_t result = 1);
std::shared_ptr<game::ClubBuildResp> Donated(int32_t build, uint8_t sourceType, int32_t change, int32_t contribution,
                                             int32_t result = 1);
// 0xBB48: the club went up a level (result 1 unless given).
std::shared_ptr<game::ClubUpgradeResp> Upgraded(int32_t result = 1);

// 0xD002: a channel line of `channel` from that role (a bulletin: channel 3, no sender).
std::shared_ptr<game::ChatResp> Line(int32_t channel, int64_t roleId, const std::string& name, const std::string& content);
// 0xD004: a private line from that role to `toId`.
std::shared_ptr<game::PersonalChatResp> Private(int64_t roleId, const std::string& name, const std::string& content,
                                                int64_t toId = 0, const std::string& toName = "");

}  // namespace peers::club
