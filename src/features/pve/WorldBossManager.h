#pragma once
// WorldBossManager: the mode controller of the world-boss fight (fight type 15). The boss's HP is
// shared by every player of the server: the into-fight reply's mode text "npc,hp,growth" names
// the boss NPC, the HP it has left and how often it grew.
//
// Init sets the fight up from that reply: the boss row (WorldBossInfo by NPC number), the
// property multiplier growth x ratio + 1 (single precision), the fight time, the obstacle groups
// of "Map/Obstacle" (children grouped by name) and the row's closed groups ("CloseObs", raised
// as the close-obstacle event, which this controller answers while it is subscribed), the boss
// army (current HP as the server says, full HP and combat properties scaled, shields as the
// NPC row has them) and the player's armies. A boss number or HP below 1 or no row stops the
// set-up silently: no armies, and the first check ends the fight.
//
// FightStateCheckInUpdate: the player's main army dead ends the fight and reports at once; all
// red armies dead (or none) ends it and the result state reports 5 s later (RequestFightEnd).
// FightTimeCheckOver: the time is up. The report goes out once per fight: every army that is not
// summoned, by its number (a monster by its NPC number, also as NPCno), with its current HP;
// winSide 0 only on a blue win. Clear unhooks the obstacle event. Main thread only.
//
// The damage upload during the fight (0xD128) is not sent: nothing in the fight starts it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/stages/ObstacleGroups.h"
#include "tables/ActivityRows.h"

namespace game {

class IntoFightResp;

class WorldBossManager {
public:
    static WorldBossManager& get_Instance();

    void Init();
    bool FightStateCheckInUpdate();
    bool FightTimeCheckOver();
    void RequestFightEnd();
    void Clear();

    // Back to the start (tests).
    static void Reset();

    // The world-boss fight's into-fight reply (kept by the fight receiver).
    const std::shared_ptr<IntoFightResp>& get_m_Resp() const { return m_Resp; }
    void set_m_Resp(std::shared_ptr<IntoFightResp> value) { m_Resp = std::move(value); }

    int32_t m_BossId = 0;          // the boss NPC of this fight
    int32_t m_BossCurHp = 0;       // its HP at the start of this fight
    float m_BossPropertyMul = 1;   // multiplier of its full HP and combat properties
    bool m_IsEnd = false;          // the report of this fight went out
    WorldBossInfo m_WorldBossInfo; // the row of this fight's boss
    ObstacleGroups obstacleDic;    // "Map/Obstacle"'s children by name

private:
    void CloseObstacle(const std::vector<std::string>& obstacles);
    void InitMonster();
    void InitPlayersInfo();
    void SendFightResult2Server();
    void Subscribe();

    std::shared_ptr<IntoFightResp> m_Resp;
    bool subscribed = false;
};

}  // namespace game
