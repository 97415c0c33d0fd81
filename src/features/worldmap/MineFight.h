#pragma once
// MineFight: the controller of the mine fights, over their state in MineRobData (model/): the end
// of a deployment (the start request of an occupation or a robbery, the help and the changed
// deployment), the set-up of fight types 18 (the own side against the mine's guards) and 19 (the
// own side against the occupier's and helpers' sides, one after another), their fight-state
// checks and time-out, and the fight-end report. Main thread only.
#include "core/BattleEnums.h"
#include "model/MineRobData.h"
#include "platform/engine/Math.h"

namespace game {

class FightSideData;

class MineFight {
public:
    // Sets the fight up from the stored reply: 1800 s, the own side, the guards (type 18) or
    // the first defending side (type 19), and of "Map/Obstacle" only "obs_001" on.
    static void InitFightData(MineRobData& data);
    // The fight-state checks (true: over, the report sent).
    static bool MineFightStateCheckInUpdate(MineRobData& data);
    static bool RobFightStateCheckInUpdate(MineRobData& data);
    // True (the report sent as lost) once the fight's time is used up.
    static bool IsFightTimeOut(MineRobData& data);
    // Sends the fight-end report (0xAA09) once per fight.
    static void RequestServerFightEnd(MineRobData& mine, bool timeOver);
    // Builds one side's armies: at once, or (async) one every 0.15 s.
    static void InitArmyData(MineRobData& data, const FightSideData& sideData, ESide side,
                             engine::Vector3 pos, engine::Vector3 euler, bool async);
    // Ends the pending deployment with its request by MineRobData::tempOpType; with nobody placed only the
    // tip "mine_deploy_limit" shows.
    static void DeployOver(MineRobData& data);
    // Puts a waiting army on the field (the last of its side ends the entry).
    static void LoadBattleWarriors(MineRobData& data, const MineRobData::LoadWarriorInfo& info);
};

}  // namespace game
