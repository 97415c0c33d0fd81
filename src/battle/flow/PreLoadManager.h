#pragma once
// PreLoadManager: fills the battle's effect and model pools before the fight needs them: the
// objects every battle shows, the models and effects of monster groups, and each army's attack
// and skill effects. It only asks the pools to preload (and caches the red soldier prefabs);
// preloads never lower a pool's amount and an empty name or a missing prefab preloads nothing.
// It keeps no state. Main thread only.
#include <string>
#include <vector>

#include "core/BattleEnums.h"

namespace game {

struct CSVSkillInfo;
struct PassMonsterInfo;

class PreLoadManager {
public:
    // Banners, move effects, the common hit effect and the pick-up bags.
    static void preLoadCommon();
    // The monster group of every entry of a stage's monster list.
    static void preLoadPassMonster(const std::vector<PassMonsterInfo>& monsterInfoList);
    // Soldier and hero models of a monster group, with its members' attack and skill effects.
    static void preLoadGW(const std::string& gw);
    static void preLoadGW(const std::vector<std::string>& gwList);
    // The attack effect with its hit effect, and the names of its combo or alternating hits.
    static void preLoadAttackEffect(EMiliType miliType, bool isLoopAttack, const std::string& attackEffect);
    // A skill's effects (names "0" skipped) and its buffs' models; a null row preloads nothing.
    static void preLoadSkillEffect(const CSVSkillInfo* skillInfo, int level);
};

}  // namespace game
