#include "battle/flow/PassInitData.h"

#include <algorithm>

#include "battle/flow/FightDef.h"
#include "core/Logger.h"
#include "features/stages/PassManager.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "protocol/pve/PveFightRecords.h"
#include "tables/BattleRows.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "protocol/fight/FightServerRecords.h"
#include "protocol/pve/FightArmyRecords.h"

namespace game {

std::vector<std::shared_ptr<FightArmyDataInfo>> PassInitData::SortPVEWarriors(
    const std::vector<std::shared_ptr<FightArmyDataInfo>>& list) {
    auto sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->getDeployStatus() < b->getDeployStatus(); });
    return sorted;
}

std::vector<std::shared_ptr<WarriorDataVo>> PassInitData::SortPVPWarriors(
    const std::vector<std::shared_ptr<WarriorDataVo>>& list) {
    auto sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->getDeployStatus() < b->getDeployStatus(); });
    return sorted;
}

WarriorData PassInitData::InitSingleMonsterData(int32_t npcNo, ESide side, BATTLE_TYPE battleType,
                                                const PassInfo* passInfo, float x, float y, float z,
                                                float spawnRotationY, int32_t monsterIndex, const std::string& bag,
                                                int32_t monsterType, bool autoFight) {
    (void)bag;
    const XmlFile& tables = XmlFile::Instance();
    const NewNpcInfo npc = tables.GetNpcRealProperty(npcNo);
    const ArmsDifferenceInfo* arm = tables.GetArmsDifferenceInfo(npc.ArmNo);
    WarriorData d;
    d.sound = npc.GetSoundConfig();
    d.side = side;
    d.isProtected = battleType == BATTLE_TYPE::BT_PROTECT && side == ESide::SIDE_Blue;
    d.spawnRotation = engine::Quaternion::Euler(0, spawnRotationY, 0);
    d.miliType = FightDef::chargeTypeByNpcInfo(npc);
    d.monsterType = monsterType;
    d.npcNo = std::to_string(npcNo);
    PassManager& stage = PassManager::Instance();
    d.armyId = "NPC_" + std::to_string(stage.monsterCount++);
    d.armyName = npc.Name;
    if (arm) d.attackEffect = arm->AttackEffect;
    d.isLoopAttack = npc.IsLj;
    d.soldierNo = FightDef::GetSoldierNoByMiliType(d.miliType);
    d.rotateSpeed = 180;
    d.heroHead = npc.Icon;
    d.spawnPosition = engine::Vector3(x, y, z);
    switch (npc.IsBoss) {
        case 3:
            d.isSingleSoldier = true;
            d.currNum = d.num = 0;
            d.curSoldierHp = d.soldierHp = npc.SoldierHp;
            break;
        case 2: d.isSpecialNpc = true; break;
        case 1: d.isBoss = true; break;
        default:
            d.currNum = d.num = FightDef::GetSoldierNumByMiliType(d.miliType);
            if (d.num > 0) d.curSoldierHp = d.soldierHp = npc.SoldierHp;
            break;
    }
    d.scale = npc.HeroScale;
    for (size_t p = 0; p < npc.bossSkillInfoList.size(); ++p) {
        const NpcSkillInfo& skill = npc.bossSkillInfoList[p];
        d.addWarriorSkill(d.armyId, skill.skillNo, skill.skillLevel, static_cast<uint8_t>(p + 1),
                          static_cast<uint8_t>(skill.order), skill.AINo);
    }
    if (passInfo) {
        d.isKillNpc = npc.No == passInfo->killNpc;
        d.killNpcSound = passInfo->deathSound;
    }
    d.curHp = d.hp = npc.Hp;
    d.ad = npc.Ad;
    d.attack = npc.Attack;
    d.defend = npc.AttackDef;
    d.magicAttack = npc.MagicAttack;
    d.magicDef = npc.MagicDef;
    d.heroNo = std::to_string(npc.No);
    d.heroArt = npc.Art;
    if (arm) {
        d.attackRange = arm->AttackRange;
        d.minAttackRange = arm->MinAttackRange;
        d.attackSpeed = arm->AttackSpeed;
        d.speed = arm->Speed;
        d.bulletSpeed = arm->BulletSpeed;
        d.bulletAngle = arm->BulletAngle;
    }
    d.lookRange = battleType == BATTLE_TYPE::BT_SOLDIER_AUTOATTACK || autoFight ? 200.0f : arm ? arm->LookRange : 0.0f;
    d.crit = npc.Crit;
    d.critAvo = npc.CritAvo;
    d.skillCrit = npc.SkillCrit;
    d.skillCritAvo = npc.SkillCritAvo;
    d.ignorAttackAvo = npc.IgnoreAttackAvo;
    d.ignorMagicAvo = npc.IgnoreMagicAvo;
    d.miss = npc.Miss;
    d.hit = npc.Hit;
    d.lj1 = npc.Lj1;
    d.lj2 = npc.Lj2;
    d.lj3 = npc.Lj3;
    d.lj4 = npc.Lj4;
    d.modelRadius = npc.ModelRadius;
    d.modelHeight = npc.ModelHeight;
    d.isLongrang = npc.IsLongrang;
    d.effectHeight = npc.EffectHeight;
    d.isDefaultControl = npc.IsDefaultControl;
    d.reduceDamage = npc.ReduceDamage;
    d.immunityDamage = npc.ImmunityDamage;
    d.bossShield = npc.BossShield;
    d.shieldBackTime = npc.ShieldBackTime;
    d.soldierLevel = npc.ArtLv;
    d.soldierStep = SoldierData::GetSoldierStep(npc.ArtLv);
    if (NewPveData::Instance().GetFightDetailData()) d.dropBagInfo = NewPveData::Instance().GetDropBagInfo(monsterIndex);
    return d;
}

void PassInitData::InitHeroData(engine::Vector3 spawnPos, float spawnRotationY) {
    Logger::Log("PassInitData.InitHeroData (" + std::to_string(spawnPos.x) + ", " + std::to_string(spawnPos.y) + ", " +
                std::to_string(spawnPos.z) + ") " + std::to_string(spawnRotationY));
}

void PassInitData::InitMonsterData(const std::string& gw, int startArmyId, BATTLE_TYPE battleType, bool async) {
    (void)startArmyId;
    Logger::Log("PassInitData.InitMonsterData " + gw + " " + std::to_string(static_cast<int>(battleType)) +
                (async ? " async" : ""));
}

}  // namespace game
