/*
 * Turns stage and monster table rows into preload requests for the effect and model pools. A
 * stage's monster list is broken down into groups and each group into members. Every member
 * preloads its attack and skill effects at once, while its soldier and hero models are only
 * counted. When the last member is done, each model name goes to the model pool once, with its
 * total. The counts live inside one group's call, so nothing is added up across groups.
 */
#include "battle/flow/PreLoadManager.h"

#include <utility>

#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/BattleModelManager.h"
#include "battle/flow/FightDef.h"
#include "model/HeroData.h"
#include "startup/ResourcesManager.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

constexpr int kAttackInstances = 3;
constexpr int kSkillInstances = 3;

// Model name → instances, in the order the names were first met.
class Counter {
public:
    // Adds to the existing entry when the name is known, so members sharing a model end up in one
    // request for the sum: two adds of 10 give one entry of 20.
    void Add(const std::string& name, int count) {
        for (auto& [n, c] : entries_)
            if (n == name) {
                c += count;
                return;
            }
        entries_.emplace_back(name, count);
    }
    const std::vector<std::pair<std::string, int>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, int>> entries_;
};

// The name up to its first "_", or the whole name without one.
std::string PathOf(const std::string& name) {
    // Recovers the folder part from a composed model name: "1001_2" gives "1001", and a hero name
    // ending in "_LOD" loses that suffix. Only the first underscore counts.
    size_t cut = name.find('_');
    return cut == std::string::npos ? name : name.substr(0, cut);
}

void Effect(BattleEffectType kind, const std::string& name, int amount) {
    // Filtering here lets the callers pass table columns through unchecked.
    if (name.empty() || name == "0") return;  // tables write "0" where there is no effect
    BattleEffectManager::Instance().preLoadEffect(kind, name, amount);
}

}  // namespace

void PreLoadManager::preLoadCommon() {
    BattleModelManager& models = BattleModelManager::Instance();
    BattleEffectManager& effects = BattleEffectManager::Instance();
    models.preLoadModel(BattleModelType::Units, "", "WarriorQizi_Blue", 10);
    models.preLoadModel(BattleModelType::Units, "", "WarriorQizi_Red", 10);
    effects.preLoadEffect(BattleEffectType::Common, "81006031_other", 10);
    effects.preLoadEffect(BattleEffectType::Common, "81006031", 10);
    effects.preLoadEffect(BattleEffectType::Common, "85000015", 6);
    effects.preLoadEffect(BattleEffectType::Dropbag, "silver", 6);
    effects.preLoadEffect(BattleEffectType::Dropbag, "treasure_white", 6);
}

void PreLoadManager::preLoadPassMonster(const std::vector<PassMonsterInfo>& monsterInfoList) {
    for (const PassMonsterInfo& entry : monsterInfoList)
        if (!entry.NPC.empty()) preLoadGW(entry.NPC);
}

void PreLoadManager::preLoadGW(const std::vector<std::string>& gwList) {
    for (const std::string& gw : gwList)
        if (!gw.empty()) preLoadGW(gw);
}

// An unknown group, or one without members, preloads nothing. Members without an NPC row are
// skipped one by one, and the rest of the group still loads.
void PreLoadManager::preLoadGW(const std::string& gw) {
    const XmlFile& tables = XmlFile::Instance();
    const MonsterInfo* group = tables.GetMonsterInfo(gw);
    if (!group || group->detailInfoList.empty()) return;
    Counter soldiers, heroes;
    for (const MonsterDetailInfo& member : group->detailInfoList) {
        NewNpcInfo npc = tables.GetNpcRealProperty(member.No);
        // The row comes back by value, so a missing one can't show as null; the number has to
        // match the one asked for.
        if (npc.No == 0 || npc.No != member.No) continue;  // no NPC row
        EMiliType arm = FightDef::chargeTypeByNpcInfo(npc);
        std::string soldierNo = FightDef::GetSoldierNoByMiliType(arm);
        int step = SoldierData::GetSoldierStep(npc.ArtLv);
        // Only a member with IsBoss 1 gets the full model; the others use the "_LOD" variant,
        // which is a separate name and so a separate count.
        heroes.Add(npc.IsBoss == 1 ? npc.Art : npc.Art + "_LOD", 1);
        std::string soldierName = soldierNo + "_" + std::to_string(step);
        // One member stands for a whole troop, so the amount is the arm's soldier count and not 1.
        soldiers.Add(soldierName, FightDef::GetSoldierNumByMiliType(arm));
        // Both names become part of a resource path, hence the check on each. A name that fails
        // skips only this prefab load; its count is already in the list for the model pool.
        if (BattleModelManager::IsSafeName(soldierName) && BattleModelManager::IsSafeName(soldierNo))
            ResourcesManager::get_Instance().LoadPrefabForLocal(soldierName + "_red", "Model/Soldiers/" + soldierNo,
                                                                true);
        // Without an arm row only the attack effects are left out; the skills below are still
        // handled.
        if (const ArmsDifferenceInfo* arms = tables.GetArmsDifferenceInfo(npc.ArmNo))
            preLoadAttackEffect(arm, npc.IsLj, arms->AttackEffect);
        const auto* skills = tables.get_CSVSkillDataMap();
        // A missing skill table or row arrives as null, which preLoadSkillEffect ignores.
        for (const NpcSkillInfo& entry : npc.bossSkillInfoList)
            preLoadSkillEffect(skills ? skills->Find(entry.skillNo) : nullptr, entry.skillLevel);
    }
    BattleModelManager& models = BattleModelManager::Instance();
    // Runs after the member loop because the totals are final only then.
    for (const auto& [name, count] : soldiers.entries())
        models.preLoadModel(BattleModelType::Soldiers, PathOf(name), name, count);
    for (const auto& [name, count] : heroes.entries())
        models.preLoadModel(BattleModelType::Heros, PathOf(name), name, count);
}

void PreLoadManager::preLoadAttackEffect(EMiliType miliType, bool isLoopAttack, const std::string& attackEffect) {
    if (attackEffect.empty()) return;
    const std::string hit = FightDef::FIGHT_ATTACKED_EFFECT_SUFFIX;
    Effect(BattleEffectType::Attack, attackEffect, kAttackInstances);
    Effect(BattleEffectType::Attack, attackEffect + hit, 0);  // the prefab pool, no instance yet
    // Looping attacks number their effects with "_" up to the arm's maximum, so a maximum of 3
    // adds _1, _2 and _3, each with its hit effect. Other attacks have exactly two variants, "#1"
    // and "#2". The separator is part of the effect name, so the two forms can't be swapped.
    if (isLoopAttack) {
        int hits = static_cast<int>(FightDef::LoopAttackCountMax(miliType));
        for (int n = 1; n <= hits; ++n) {
            std::string name = attackEffect + "_" + std::to_string(n);
            Effect(BattleEffectType::Attack, name, kAttackInstances);
            Effect(BattleEffectType::Attack, name + hit, 0);
        }
    } else {
        for (int n = 1; n <= 2; ++n) {
            std::string name = attackEffect + "#" + std::to_string(n);
            Effect(BattleEffectType::Attack, name, kAttackInstances);
            Effect(BattleEffectType::Attack, name + hit, 0);
        }
    }
}

void PreLoadManager::preLoadSkillEffect(const CSVSkillInfo* skillInfo, int level) {
    (void)level;  // every level shows the same effects
    if (!skillInfo) return;
    for (const std::string* name : {&skillInfo->powerEffect, &skillInfo->prepareEffect, &skillInfo->userArt,
                                    &skillInfo->receptorArt, &skillInfo->bullet})
        Effect(BattleEffectType::Skill, *name, kSkillInstances);
    // Buffs without a table row are passed over. The amount 0 asks for no instances, as with the
    // hit effects.
    for (const CSVSkillInfo::CSVBuff& buff : skillInfo->csvBuffList)
        if (const BuffXMLInfo* row = XmlFile::Instance().GetBuffXMLInfo(buff.no))
            Effect(BattleEffectType::Buff, row->model, 0);
}

}  // namespace game
