#pragma once
// AsyncPvpFight: the arena-type fights' set-up and fight-end report: both sides built from the
// stored into-fight reply (AsyncPvpData, model/) into the open battle, the mutual-attack stage's
// NPC heroes, and the report of the arena fights. Static, main thread only.
#include "core/BattleEnums.h"
#include "platform/engine/Math.h"

namespace game {

class FightSideData;
class FightArmyDataInfo;
struct WarriorData;

class AsyncPvpFight {
public:
    // Builds the current fight from the stored reply into the open battle: 1800 s, a new
    // summary and new side lists; the red side at AsyncPvpData::redPos facing (0, -90, 0), the blue one at
    // AsyncPvpData::bluePos facing (0, 90, 0); type 8 hides "Map/Obstacle" "obs_008" and "obs_009" when the
    // mode text's second number is 8; type 13 adds the stage's NPC heroes to the red side.
    static void InitFightData();
    // Builds one side's armies (by deployment status) at `pos` facing `euler` (degrees), the
    // placement chosen by the fight type; every record goes to the fight's blue record list,
    // each army to AsyncPvpData's side list of `side`; then the side's helper skills (group 2 or 3). An
    // army without a hero row is left out, logged.
    static void InitArmyData(const FightSideData& sideData, ESide side, engine::Vector3 pos,
                             engine::Vector3 euler);
    // The army's skills onto the record: AI 0 and 10001 become 40001 unless the record is the
    // player's main army. `side` is not read.
    static void InitSkill(const FightArmyDataInfo& dataInfo, WarriorData& info, ESide side);
    // The fight-end report of types 2 and 8: every army of the battle but empty slots, scryed
    // armies and table NPCs ("NPC_"); won (side 0) only when the battle registry says the blue
    // side won, else lost (side 1). Held for resending.
    static void RequestServerFightEnd();
};

}  // namespace game
