/*
 * Turns one summon row into copies, monster armies or triggers on the field. summon finds the row,
 * branches on its type and takes its points from generatePosition, apart from one skill that uses
 * a fixed point ahead of the hero. Copies and monster armies then go to the army registry,
 * triggers to TriggerService. A monster record passes through summonGrowUp before it is loaded, so
 * the army is built from values that are already scaled.
 */
#include "battle/flow/SummonService.h"

#include <algorithm>

#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/PassInitData.h"
#include "battle/flow/TriggerService.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "features/pvp/AttackMutualManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "tables/BattleRows.h"
#include "tables/HeroRows.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

constexpr int32_t kOnePointSkill = 53200058;
constexpr float kArtTime = 1.5f;

// Past the end the last point is reused, so a search that came back short still places the full
// number: with 3 points and num 5, summons 3, 4 and 5 share the third point. The list must not be
// empty, which is why callers return on an empty search first.
engine::Vector3 At(const std::vector<engine::Vector3>& list, size_t i) {
    return i < list.size() ? list[i] : list.back();
}

void ShowArt(const SummonXMLInfo& row, engine::Vector3 pos) {
    if (row.art.empty()) return;
    BattleEffectManager::Instance().CreateEffect(BattleEffectManager::EffectType::Skill, row.art, kArtTime, nullptr,
                                                 pos, engine::Vector3::forward, nullptr);
}

}  // namespace

// Without a hero, its transform or a positive num the result is empty, and callers take that as
// nothing to place.
std::vector<engine::Vector3> SummonService::generatePosition(Warrior* warrior, int num, float range) {
    std::vector<engine::Vector3> found;
    Troops* hero = warrior ? warrior->getTroops() : nullptr;
    if (!hero || !hero->GetTransform() || num <= 0) return found;
    const float yaw = hero->GetTransform()->eulerAngles().y;
    const engine::Vector3 from = hero->GetPos();
    // The budget belongs to the whole search, not to each point: num 3 allows 48 draws, and one
    // stubborn point may use up what the others left.
    for (int draws = num * kDrawsPerPosition; static_cast<int>(found.size()) < num && draws > 0; --draws) {
        int a = engine::Random::Range(-90, 90);
        float d = engine::Random::Range(3.0f, range);
        // The drawn angle is added to the hero's yaw, so the fan turns with the hero: yaw 90 and a
        // draw of -30 give a heading of 60 degrees.
        engine::Vector3 dir = engine::Quaternion::Euler(0, yaw + static_cast<float>(a), 0) * engine::Vector3::forward;
        engine::Vector3 p = hero->ConvertToUnBlockPosotion(from + dir.normalized() * d);
        // Compared after clamping, since two different draws can end on the same walkable spot. A
        // refused repeat still costs its draw, which keeps the loop finite.
        if (std::find(found.begin(), found.end(), p) == found.end()) found.push_back(p);
    }
    return found;
}

std::optional<WarriorData> SummonService::summonGrowUp(const WarriorData* warriorData, const WarriorSkill& warriorSkill,
                                                       const SummonXMLInfo& xmlInfo) {
    if (!warriorData) return std::nullopt;
    WarriorData grown = *warriorData;
    const float level = static_cast<float>(warriorSkill.skillLevel);
    // Level 1 gets the base value alone. With value 0.5 and eachLevelValue 0.1, level 3 gives 1 +
    // 0.5 + 0.1 * 2 = 1.7, so 1000 HP becomes 1700.
    const float f = 1.0f + xmlInfo.value + xmlInfo.eachLevelValue * (level - 1.0f);
    // Current and full HP take the same factor, so the share of health left stays as it was.
    for (float* v : {&grown.curHp, &grown.hp, &grown.curSoldierHp, &grown.soldierHp, &grown.ad, &grown.attack,
                     &grown.defend, &grown.magicAttack, &grown.magicDef})
        *v *= f;
    // Copying the record copies only the pointer to the list. Writing levels through it would
    // change the skills of every record that shares the list, so both the list and its entries are
    // made new.
    if (grown.warriorSkillList) {
        // The record's own skills: the shared list is copied before the levels change.
        auto own = std::make_shared<WarriorData::SkillList>();
        for (const auto& skill : *grown.warriorSkillList) {
            if (!skill) continue;
            auto copy = std::make_shared<WarriorSkill>(*skill);
            copy->skillLevel = warriorSkill.skillLevel;
            own->push_back(copy);
        }
        grown.warriorSkillList = own;
    }
    return grown;
}

void SummonService::summon(Warrior* warrior, const std::string& summonNo, const WarriorSkill& warriorSkill) {
    FightMain* root = FightMain::s_instance();
    if (!warrior || !warrior->getTroops() || !root) return;
    const auto* rows = XmlFile::Instance().get_SummonXMLInfoMap();
    const SummonXMLInfo* row = rows ? rows->Find(summonNo) : nullptr;
    if (!row) return;
    BattleWarriors& registry = root->getBattleWarriors();
    Troops* hero = warrior->getTroops();
    const int level = warriorSkill.skillLevel;
    switch (row->type) {
        case 1: {
            std::vector<engine::Vector3> points = generatePosition(warrior, row->num, row->range);
            if (points.empty()) return;
            // The count comes from the row, not from the points found; At fills the gap.
            for (int i = 0; i < row->num; ++i) {
                engine::Vector3 p = At(points, static_cast<size_t>(i));
                // The last argument is the bare bonus without the leading 1 that summonGrowUp
                // adds: value 0.5, eachLevelValue 0.1 and level 3 pass 0.7 here.
                registry.createWarriorClone(warrior, row->time, p,
                                            row->value + row->eachLevelValue * static_cast<float>(level - 1));
                ShowArt(*row, p);
            }
            break;
        }
        case 2: {
            std::vector<int32_t> numbers = row->getTargetIdList();
            struct Placed {
                int32_t npcNo;
                engine::Vector3 pos;
            };
            std::vector<Placed> armies;
            // With two or more numbers each one is summoned once and the row's num is not read.
            // Every army runs its own search, so distinct points are not assured between them, and
            // an army whose search finds nothing is left out while the others still come.
            if (numbers.size() >= 2) {
                for (int32_t no : numbers) {
                    std::vector<engine::Vector3> one = generatePosition(warrior, 1, row->range);
                    if (!one.empty()) armies.push_back({no, one[0]});
                }
            } else if (!numbers.empty()) {
                std::vector<engine::Vector3> points;
                // This skill takes a single point 5 units ahead of the hero, clamped to walkable
                // ground, with no random draw. Should num be above 1, At puts all the armies on
                // that point.
                if (warriorSkill.skillNo == kOnePointSkill)
                    points.push_back(hero->ConvertToUnBlockPosotion(hero->GetPos() + hero->GetDir() * 5.0f));
                else
                    points = generatePosition(warrior, row->num, row->range);
                if (points.empty()) return;
                for (int i = 0; i < row->num; ++i) armies.push_back({numbers[0], At(points, static_cast<size_t>(i))});
            }
            const engine::Quaternion rotation = hero->GetTransform()->localRotation();
            const int32_t fightType = FightData::Instance().typeNumber();
            for (const Placed& a : armies) {
                // A returned row with another number means the table has none for this NPC. Only
                // that army is dropped; the rest of the list is still placed.
                if (XmlFile::Instance().GetNewNpcInfo(a.npcNo).No != a.npcNo) {
                    Logger::LogError("SummonService: no NPC row " + std::to_string(a.npcNo));
                    continue;
                }
                WarriorData record = PassInitData::InitSingleMonsterData(
                    a.npcNo, warrior->getWarriorData().side, PassInitData::BATTLE_TYPE::BT_NONE, nullptr, 0, 0, 0, 0, 0,
                    "", 1, false);
                // The result always holds a record here, because summonGrowUp answers none only
                // for a null pointer.
                std::optional<WarriorData> grown = summonGrowUp(&record, warriorSkill, *row);
                Warrior* army = registry.loadWarriors(*grown, a.pos, rotation, false);
                // An army the registry did not create gets no life time, no art and no entry in
                // the list below.
                if (!army) continue;
                army->liveTime = row->time;
                ShowArt(*row, a.pos);
                if (fightType == 11 || fightType == 13)
                    AttackMutualManager::get_Instance().m_listAttackSoldierWarriors.push_back(army);
            }
            break;
        }
        case 3: {
            std::vector<engine::Vector3> points = generatePosition(warrior, row->num, row->range);
            if (points.empty()) return;
            // The triggers take the caster's side and the row's time as their lifetime; no summon
            // art is shown for them.
            for (int i = 0; i < row->num; ++i)
                TriggerService::Instance().createTrigger(row->targetId, warrior->getWarriorData().side,
                                                         At(points, static_cast<size_t>(i)), row->time);
            break;
        }
        default:
            break;
    }
}

}  // namespace game
