#pragma once
// Replies of a real-time fight, for the test peers and the local fight server alike: the game
// server's fight-ready reply naming the fight server, the fight server's log-in reply, the set-up
// of players with one army each, the count-down, a rival's move and act, the game over and
// the game server's standing after the fight; for the team battle (set-up battle type 3) its
// items and NPC armies on the field, the items' and NPCs' pushes, its end and the game server's
// prizes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/FightActionRecords.h"
#include "net/records/FightServerRecords.h"
#include "net/records/TeamBattleRecords.h"

namespace peers::realtime {

// One player of a set-up: its id in the fight, name, military rank, side (0 blue) and its one
// main army standing at (x, z) facing ry.
struct Player {
    int32_t fightRoleId = 0;
    std::string name;
    uint8_t militaryRank = 1;
    uint8_t side = 0;
    int32_t objId = 0;  // the army id of every in-fight message
    int32_t heroNo = 0;
    int32_t level = 1;
    int32_t hp = 5000;
    float x = 0, z = 0, ry = 90;
};

// 0xC006: the result, the fight server as host ":" port and the ticket of the log-in; fight type
// 1 the real-time arena, 3 the team battle.
std::shared_ptr<game::FightReadyResp> Ready(int32_t result, const std::string& server, const std::string& uuid,
                                            uint8_t fightType = 1);
// 0xFC02: the log-in's result and the player's id in this fight.
std::shared_ptr<game::LoginFightServerResp> LoggedIn(int32_t result, int32_t tempRoleId);
// 0xFC12: a fight of `battleType` (1: the real-time arena) lasting `gameTime` seconds between
// the players in order; no buildings, scene NPCs or items.
std::shared_ptr<game::CreateBattleDataResp> SetUp(uint8_t battleType, int32_t gameTime,
                                                  const std::vector<Player>& players);
// A buff item lying on the field (item type 0 is shown; effectNo names its model).
struct Item {
    int32_t objId = 0;
    uint8_t itemType = 0;
    int32_t itemNo = 0;
    std::string effectNo;
    float x = 0, y = 0, z = 0;
};
// An NPC army of the field: a Monster row on a side (0 blue, 1 red, 2 neither) at (x, z).
struct Npc {
    int32_t objId = 0;
    uint8_t side = 2;
    int32_t npcNo = 0;
    float x = 0, z = 0, ry = 0;
    int32_t hp = 0, currentHp = 0;
};
// 0xFC12 of the team battle (battle type 3): the players in order, the NPC group `npcGwNo`, the
// NPC armies and the items already on the field; no buildings.
std::shared_ptr<game::CreateBattleDataResp> TeamSetUp(int32_t gameTime, const std::string& npcGwNo,
                                                      const std::vector<Player>& players,
                                                      const std::vector<Npc>& npcs, const std::vector<Item>& items);
// 0xFC51: items appear; 0xFC53: an item is gone; 0xFC63: NPC armies appear.
std::shared_ptr<game::RefreshSceneItemResp> ItemsAppear(const std::vector<Item>& items);
std::shared_ptr<game::DestroySceneItemResp> ItemGone(int32_t objId);
std::shared_ptr<game::RefreshSceneNpcResp> NpcsAppear(const std::vector<Npc>& npcs);
// 0xFC65: the team battle is over (`side` the winners').
std::shared_ptr<game::GameFinishResp> Finished(uint8_t side);
// One prize of a result: "money", "exp" or an item number, how many, its kind.
struct Prize {
    std::string no;
    int32_t num = 1;
    uint8_t itemType = 0;
};
// 0xC056: the team battle's outcome (won: fight result 2, else 0) with its card prizes and
// prizes.
std::shared_ptr<game::MutualPrizeResp> TeamPrizes(bool won, const std::vector<Prize>& cards,
                                                  const std::vector<Prize>& prizes);
// 0xFC34: the opening count-down and the fight's time.
std::shared_ptr<game::BeginCountDownResp> CountDown(uint8_t seconds, int32_t gameTime);
// 0xFC16: army objId now at (x, 0, z) facing ry, at network time `timeStamp`.
std::shared_ptr<game::NetworkObjectTransformChangeResp> Moved(int32_t objId, int64_t timeStamp, float x, float z,
                                                              float ry);
// 0xFC48: army objId's skill `skillNo` (act type 2) or its attack (act type 1, actNo 1) at
// `target`.
std::shared_ptr<game::ShowActResp> Skill(int32_t objId, int32_t target, int32_t skillNo);
std::shared_ptr<game::ShowActResp> Attack(int32_t objId, int32_t target);
// 0xFC30: result 1; `winner` the id that won (its entry winner 1 with `point`), the others lost
// as much.
std::shared_ptr<game::GameOverResp> GameOver(const std::vector<int32_t>& fightRoleIds, int32_t winner, int32_t point);
// 0xC008: the standing after the fight (`won` 1 or 0) against `rival`, with the card prizes
// ("money", "exp" or an item number, one each).
std::shared_ptr<game::EndFightResp> Standing(int32_t point, uint8_t militaryRank, bool won, const Player& rival,
                                            const std::vector<std::string>& cards);

}  // namespace peers::realtime
