#pragma once
// Scripts of the game server for the world map: a player on the map, the entry reply (0xAC05),
// the players around a point (0xAC16), the own move answered (0xAC07), the map NPC notices
// (0xAC0C, 0xAC11), the attack reply and fight notice (0xAC0E, 0xAC10) and the stay reply
// (0xAC14). Shared by the tests and the local game server.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/WorldMapRecords.h"

namespace peers::worldmap {

// A player on the map at level `level` with fight value 1000 x level, race 1, no guild, no
// equipment text, no cart.
std::shared_ptr<game::MapRolePointRe> Role(int32_t roleId, const std::string& name, int32_t heroNo, float x, float z,
                                           uint8_t status = 0, int16_t protection = 0, int32_t level = 10);
using Roles = std::vector<std::shared_ptr<game::MapRolePointRe>>;

// 0xAC05: the roles in view (count = the list's size).
std::shared_ptr<game::OutCityResp> Enter(Roles roles);
// 0xAC16: result, the ids gone (joined by ",") and the roles in view.
std::shared_ptr<game::ScreenMoveResp> Around(int32_t result, const std::string& gone, Roles roles);
// 0xAC07: the ids gone and the roles that came.
std::shared_ptr<game::MapMoveResp> Moved(const std::string& gone, Roles roles);
// 0xAC0C / 0xAC11: the NPC numbers joined by ",".
std::shared_ptr<game::MapNPCPointResp> NpcsIn(const std::string& npcs);
std::shared_ptr<game::DelMapNPCResp> NpcsOut(const std::string& npcs);
// 0xAC0E.
std::shared_ptr<game::MapPvpFightResp> FightReply(int32_t result);
// 0xAC10.
std::shared_ptr<game::MapPvpFightNofityResp> FightNotice(uint8_t type, const std::string& roleName);
// 0xAC14.
std::shared_ptr<game::StayMapNpcResp> StayReply(int32_t npcNo);
// 0xAC0A.
std::shared_ptr<game::MapMoveUpdateResp> OtherMoved(int32_t roleId, float x, float z, uint8_t status, uint8_t cart);

// The ids of the roles joined by "," ("" for none).
std::string Ids(const std::vector<int32_t>& ids);

}  // namespace peers::worldmap
