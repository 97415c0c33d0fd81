#pragma once
// Scripts of the game server for the mines: an occupation, the own mines (0xB202 / 0xB218), the
// map's mines (0xB204 / 0xB220), the lists (0xB206, 0xB208, 0xB210), a reward (0xB212), help
// (0xB222, 0xB226), a deployment (0xB224), robberies bought (0xB228), defence records and the
// red points of the mines (0xA032). Shared by the tests and the local game server.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/MineRecords.h"
#include "net/records/RedPointRecords.h"

namespace peers::mine {

using Mines = std::vector<std::shared_ptr<game::MineInfoRe>>;

// A map mine.
std::shared_ptr<game::SceneMineRe> MapMine(int32_t mineId, int32_t position, int32_t mineNo, int64_t createTime,
                                           int32_t occupiers);
// An occupation of mine `mineId` at point `pointId` by `roleId` "name", from `start` to `end`,
// with the heroes `heroIds` in slots 1, 2, ...
std::shared_ptr<game::MineInfoRe> Held(int32_t mineId, int32_t pointId, int32_t mineNo, int32_t roleId,
                                       const std::string& name, int64_t start, int64_t end,
                                       const std::vector<int32_t>& heroIds = {});
// 0xB202 / 0xB218: the counts (made, limit, bought), the ids gone, held, ended, no log.
std::shared_ptr<game::QueryMineResp> Own(int32_t made, int32_t limit, int32_t bought, const std::string& gone,
                                         Mines held, Mines ended);
// A defence record of mine kind `mineNo` at `position` with the result (1 repelled, 2 robbed, 3
// ended), the defender (roleName, helpRoleId not 0: a point held with help), the attacker, the
// output taken, at `time`.
struct LogEntry {
    int32_t mineNo = 1, position = 0;
    uint8_t fightResult = 1;
    std::string roleName = "Ann";
    int32_t roleHeroNo = 30000001, roleLevel = 30, helpRoleId = 0;
    std::string attackName = "Bob";
    int32_t attackHeroNo = 30000002, attackLevel = 12, getNum = 0;
    int64_t time = 0;
};
std::shared_ptr<game::MineDefendLogRe> Log(const LogEntry& entry);
// The reply or push with these records (defendCount their number).
std::shared_ptr<game::QueryMineResp> WithLogs(std::shared_ptr<game::QueryMineResp> resp,
                                              std::vector<std::shared_ptr<game::MineDefendLogRe>> logs);
// 0xA032: the red points of the mines, rewards waiting (kind 23) and unseen records (kind 24).
std::shared_ptr<game::PopRedPointResp> RedDots(bool rewards, bool records);
// 0xB204 / 0xB220.
std::shared_ptr<game::QuerySceneMineResp> OnMap(std::vector<std::shared_ptr<game::SceneMineRe>> mines);
// 0xB212: `count` as given (it may exceed the list), prizes "no" x num.
std::shared_ptr<game::MineGetPrizeResp> Prize(int32_t mineId, int32_t pointId, int32_t count,
                                              const std::vector<std::pair<std::string, int32_t>>& prizes);
// 0xB222.
std::shared_ptr<game::MineHelpResp> HelpReply(int32_t action, Mines own, std::shared_ptr<game::MineInfoRe> mine);
// 0xB224.
std::shared_ptr<game::MineDeployResp> Deployed(std::shared_ptr<game::MineInfoRe> mine);
// 0xB226.
std::shared_ptr<game::InviteMineHelpResp> Invited(int32_t mineId, int32_t helpId);
// 0xB228.
std::shared_ptr<game::BuyMineNumResp> RobberiesBought(int32_t made, int32_t limit, int32_t bought, uint8_t sourceType,
                                                      int32_t sourceChange);

}  // namespace peers::mine
