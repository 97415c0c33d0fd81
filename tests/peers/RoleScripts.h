#pragma once
// Scripts of the game server for the road from a verified account to the city: the replies
// the server gives to the verification, the log-in queue, the log-in (or creation), the server
// time, the role detail and the tutorial progress, and the stamina and energy pushes. The role
// detail matches the bundled sample tables (heroes of Hero.xml, equipment of Equip.xml, items of
// Prop.xml, soldiers of Soldier.xml).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/AccountRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/SystemRecords.h"
#include "peers/GamePeer.h"

namespace peers::role {

inline constexpr const char* kAccount = "acc";

// A role of the account's role list.
std::shared_ptr<game::UserRoleRe> Role(int32_t roleId, const std::string& name);
// 0xA002: result, the account and its roles (count = the list's size).
std::shared_ptr<game::UserVerifyResp> Verify(int32_t result,
                                             std::vector<std::shared_ptr<game::UserRoleRe>> roles,
                                             const std::string& account = kAccount);
// 0xA012.
std::shared_ptr<game::LoginQueueResp> Queue(int32_t result, int32_t index, int32_t flag);
// 0xA006: the role `roleId` of the account (kAccount) named `name` ("Ann"), gate server 3, at
// `vipLevel`.
std::shared_ptr<game::UserLoginResp> Login(int32_t result, int32_t roleId, uint8_t vipLevel,
                                           const std::string& name = "Ann", const std::string& account = kAccount);
// 0xFF03.
std::shared_ptr<game::SysTimeResp> Time(int32_t result, int64_t currTime);

// A hero of the role at level 10 (`deploy` 1: the main hero, 0: not placed).
std::shared_ptr<game::HeroDetailRe> Hero(int32_t heroId, int32_t heroNo, int16_t deploy);

// 0xA018, result 1, the role "Ann" in competition state `state` with stamina `sp` / energy
// `energy` last recovered at the given server times. Heroes 35000001 (id 11, the main hero) and
// 35000002 (id 12); bag equipment 36000001 (id 501); items 38100001 (id 601, 5 units, no chip)
// unless `withItems` is false; stage 10101 of chapter 1 with 3 stars and chapter 1's prize "1";
// new stage "10102"; soldier types 1 at level 3 and 2 at level 1; daily counters 1..6, 7, 8.
struct DetailOptions {
    int32_t roleId = 31;
    std::string roleName = "Ann";
    uint8_t state = 0;
    int32_t sp = 0;
    int64_t lastRecoverSpTime = 0;
    int32_t energy = 0;
    int64_t lastRecoverEnergyTime = 0;
    bool withItems = true;
};
std::shared_ptr<game::RoleDetailResp> Detail(const DetailOptions& options);

// 0xA018, result 1, for a role just created: the role `roleId` "Ann" with its main hero
// 35000001 (id 11, deployed) alone, nothing in the bag, no stage or chapter record, no soldiers.
inline constexpr int64_t kNewRoleMainHeroId = 11;
inline constexpr int32_t kNewRoleMainHeroNo = 35000001;
std::shared_ptr<game::RoleDetailResp> NewRoleDetail(int32_t roleId);

// 0xA574: the tutorial progress, marks joined by ",".
std::shared_ptr<game::QueryGuideInfoResp> Guide(int32_t result, const std::string& rate);
// A tutorial progress whose first fight (step 4) is done, as is every step up to 4.
inline constexpr const char* kFirstFightDone = "1,1,1,1,1";

// The progress of a role just created: no step marked yet.
inline constexpr const char* kNoProgress = "";

// 0xA02C / 0xA038 pushes.
std::shared_ptr<game::NotifyRefSpResp> SpPush(int32_t sp, int64_t lastRefSpTime, uint8_t refFlag);
std::shared_ptr<game::NotifyRefEgResp> EgPush(int32_t energy, int64_t lastRefEgTime, uint8_t refFlag);

// The whole road on one peer: verification (two roles, 31 "Ann" and 32 "Bo"), the log-in of
// role `roleId` at `vipLevel`, the time reply (`serverTime`), the role detail and the progress.
void ScriptRoad(GamePeer& peer, int32_t roleId, uint8_t vipLevel, int64_t serverTime,
                const DetailOptions& detail, const std::string& guideRate = kFirstFightDone);

}  // namespace peers::role
