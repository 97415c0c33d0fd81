#pragma once
// Enumerations of the battle that travel beyond it (battle events, table rows, fight messages,
// the state machines of the units and of the battle itself). All are 32-bit, as they are stored
// and sent.
#include <cstdint>

namespace game {

// The two sides of a battle; the player is always on the blue side.
enum class ESide : int32_t { SIDE_Blue = 0, SIDE_Red = 1, SIDE_None = 2 };

// Automatic control of the player's armies: manual, half or full.
enum class TrusteeshipType : int32_t { None = 0, Half = 1, All = 2 };

// The ids of every state of every machine, one id space: unit states 0..15, battle phases
// 16..18, skill states 19..23. A machine's goal id starts at 0 (UNIT_SID_ATTACK_PREPARE).
enum class StateID : int32_t {
    UNIT_SID_ATTACK_PREPARE = 0,
    UNIT_SID_ATTACK = 1,
    UNIT_SID_SKILL_ATTACK = 2,
    UNIT_SID_SKILL_PREPARE = 3,
    UNIT_SID_SKILL_POWER = 4,
    UNIT_SID_CREATE = 5,  // default state of heroes and soldiers
    UNIT_SID_IDLE = 6,
    UNIT_SID_MOVE = 7,
    UNIT_SID_QUICK_MOVE = 8,  // dash
    UNIT_SID_DEATH = 9,
    UNIT_SID_PREPDEATH = 10,  // the hero's moment before death
    UNIT_SID_END = 11,
    UNIT_SID_ESCAPE = 12,  // soldiers fleeing
    UNIT_SID_UNDER_ATTACK = 13,
    UNIT_SID_ATTACK_FLY = 14,   // knocked into the air
    UNIT_SID_ATTACK_DOWN = 15,  // knocked down
    BT_SID_SHOW_AROUND = 16,    // battle opening (default state of the battle)
    BT_SID_FIGHTING = 17,
    BT_SID_RESULT = 18,
    SKILL_SID_IDEL = 19,  // a skill waiting at its start (default state of a skill)
    SKILL_SID_MOVE = 20,
    SKILL_SID_MOVE_ATTACK = 21,  // flying and hitting what it passes
    SKILL_SID_ATTACK = 22,
    SKILL_SID_DEATH = 23,
};

// The kind of the current battle: in PVE the client computes the hits; in real-time PVP it only
// sends requests and replays what the fight server reports.
enum class BattleState : int32_t { None = 0, PVP = 1, PVE = 2 };

// The arm or building kind of an army: 1..5 troops, 6..16 buildings and objects.
enum class EMiliType : int32_t {
    MT_Building = 0,
    MT_QiBing = 1,       // cavalry
    MT_QiangBing = 2,    // spearmen
    MT_DaoDunBing = 3,   // sword-and-shield infantry
    MT_GongBing = 4,     // archers
    MT_MouShi = 5,       // advisers
    MT_Jiguan = 6,       // mechanism
    MT_Jiguan1 = 7,      // second mechanism kind
    MT_JianTa = 8,       // arrow tower
    MT_BingYing = 9,     // barracks
    MT_Quanshui = 10,    // spring
    MT_ZhaLan = 11,      // fence
    MT_JingLan = 12,
    MT_TouShiChe = 13,   // catapult
    MT_GongBingJianTa = 14,  // archer tower
    MT_JiSuiWu = 15,     // destructible object
    MT_Baoxiang = 16,    // treasure chest
};

// The outcome of a battle; BR_None while it is not decided.
enum class EBattleResult : int32_t {
    BR_BlueSideWin = 0,
    BR_RedSideWin = 1,
    BR_None = 2,
    BR_PVP_Win = 3,
    BR_PVP_Lose = 4,
};

}  // namespace game
