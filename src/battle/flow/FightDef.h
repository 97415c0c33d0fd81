#pragma once
// FightDef: the battle's constants and its rules by arm type: soldier models, soldier counts
// and the timing of combo attacks (hit 1 to 4; any other hit 0).
#include <cstdint>
#include <string>

#include "core/BattleEnums.h"

namespace game {

struct HeroInfo;
struct NewNpcInfo;

class FightDef {
public:
    static constexpr const char* FIGHT_NPC_ARMY = "NPC";
    static constexpr float FIGHT_WAIT_TIME = 2.0f;
    static constexpr float FIGHT_ATTACK_HATRED = 10.0f;
    static constexpr float FIGHT_PATROL_RADIUS = 6.0f;
    static constexpr float FIGHT_PATROL_TIME = 2.0f;
    static constexpr float FIGHT_HP_BAR_SHOW_DISTANCE = 30.0f;
    static constexpr float FIGHT_FARTHER_TARGET_FACTOR = 10.0f;
    static constexpr float FIGHT_BACK_ATTACK_ADD = 1.2f;
    static constexpr float FIGHT_FLANK_ATTACK_ADD = 1.1f;
    static constexpr float FIGHT_MOVE_STOP_SQR_DISTANCE = 0.01f;
    static constexpr const char* FIGHT_ATTACKED_EFFECT_SUFFIX = "_shouji";
    static constexpr const char* FIGHT_LIANJI_ATTACK_EFFECT_SUFFIX = "&";
    static inline float FIGHT_ATTACK_BLOCK_TIME = 0.5f;  // a setting, not a constant

    // The game time a beat of `period` seconds that fell due at `now` counts from. A steady beat
    // keeps its own grid (last + period), so the frame that happens to see it due adds no delay
    // and a slow machine's large frame steps give as many beats per game second as a fast one's;
    // a beat that lay idle (a pause, a first beat) starts again from now, one beat, no burst.
    static constexpr float NextBeat(float last, float now, float period) {
        return now - last < 2.0f * period ? last + period : now;
    }

    // The Hero row of an army's hero number. A number the client's tables lack (a server a
    // version ahead) gives a row of defaults instead: the army is built from the server's
    // record with no hero model, sounds or table extras, and fights on. The first miss of each
    // number is warned in every build ("battle: no Hero row N; its army fights on the
    // defaults", once a run). The caller takes the hero number from the record, not from the row.
    static const HeroInfo& BattleHeroRow(int32_t heroNo);
    // Whether the NPC table has a row of that number. A monster, building or lane army holds all
    // its values in its row: without one it would stand with no HP and could never fall, so the
    // builders leave it out; the first miss of each number is warned in every build ("battle: no
    // NPC row N; that army is left out", once a run).
    static bool BattleNpcRowKnown(int32_t npcNo);
    // Forgets which numbers were warned (the full reset of FightData).
    static void ResetWarnedRows();
    // The hero row's Type when it is 1..6, else MT_Building.
    static EMiliType chargeType(const HeroInfo& hero);
    // The NPC row's Type when it is 1..16, else MT_Building.
    static EMiliType chargeTypeByNpcInfo(const NewNpcInfo& npc);
    // The soldier model number of an arm type; "" for kinds without soldiers.
    static std::string GetSoldierNoByMiliType(EMiliType miliType);
    // 6 for arm types 1..5 and the archer tower (14), else 0.
    static int GetSoldierNumByMiliType(EMiliType miliType);
    // Hits of a combo: 4 for arm types 2..5, else 3.
    static float LoopAttackCountMax(EMiliType miliType);
    static float LoopAttackBlockTime(EMiliType miliType, int loopCount);
    static float LoopAttackHurtPointTime(EMiliType miliType, int loopCount);
    static float LoopAttackFullTime(EMiliType miliType, int loopCount);
};

}  // namespace game
