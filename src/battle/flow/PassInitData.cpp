/*
 * Turns fight data into warriors on the field. The player's armies come from the fight reply
 * through InitHeroData; monsters come from table groups, where InitMonsterData makes one
 * CreateMonsterInfo for each member and OnCreateMonster, at once or later, finds its place and has
 * InitSingleMonsterData fill in the values. Both paths end alike: the WarriorData is registered in
 * FightData and then loaded into FightMain's battle warriors when there is a FightMain. The last
 * member of a group also reports the wave complete and may open its story.
 */
#include "battle/flow/PassInitData.h"

#include <algorithm>

#include "battle/flow/FightData.h"
#include "battle/flow/FightDef.h"
#include "battle/flow/FightMain.h"
#include "core/IEnumeratorController.h"
#include "core/TextParse.h"
#include "features/stages/FloatStoryPanel.h"
#include "features/stages/MonsterLoadEffect.h"
#include "features/stages/StoryPanel.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "platform/engine/Random.h"
#include "tables/HeroRows.h"
#include "tables/TableValues.h"
#include "core/Logger.h"
#include "features/stages/PassManager.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "net/records/PveFightRecords.h"
#include "tables/BattleRows.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"
#include "net/records/FightServerRecords.h"
#include "net/records/FightArmyRecords.h"

namespace game {

// Sorts a copy in ascending deploy status; the records themselves are shared with the caller's
// list. The sort is stable, and InitHeroData hands out places in the resulting order: statuses 2,
// 1, 2 become 1, 2, 2 with the first 2 still ahead.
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
    // The running count makes ids differ between monsters of one npc row: with monsterCount at 7
    // this one is NPC_7 and the next NPC_8.
    d.armyId = "NPC_" + std::to_string(stage.monsterCount++);
    d.armyName = npc.Name;
    if (arm) d.attackEffect = arm->AttackEffect;
    d.isLoopAttack = npc.IsLj;
    d.soldierNo = FightDef::GetSoldierNoByMiliType(d.miliType);
    d.rotateSpeed = 180;
    d.heroHead = npc.Icon;
    d.spawnPosition = engine::Vector3(x, y, z);
    // IsBoss also decides the soldiers. 3 has a count of 0 but still takes the row's soldier
    // health; 2 and 1 only set their flag and leave the soldier counts and health at their
    // defaults; other values get the count of the arm type, with soldier health only if that count
    // is above 0.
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
        // Positions count from 1, so the first skill of the list gets 1. The skills are added with
        // armyId, which must be set by now.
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
    // || binds tighter than ?:, so this reads: 200 for the auto-attack battle type or an autoFight
    // monster, otherwise the arm's LookRange, or 0 without an arm. With a LookRange of 12,
    // autoFight gives 200 and a plain monster 12.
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
    // The drop is looked up by monsterIndex, which OnCreateMonster may have shifted by wave;
    // without a fight reply the field keeps its default.
    if (NewPveData::Instance().GetFightDetailData()) d.dropBagInfo = NewPveData::Instance().GetDropBagInfo(monsterIndex);
    return d;
}

// The four corners of a 6 by 6 square around the origin, with y set to 0. Odd i goes to x - 3,
// even to x + 3; i below 3 goes to z + 3, the rest to z - 3. Around (10, 2, 20), 2 gives (13, 0,
// 23) and 3 gives (7, 0, 17). From 5 on corners repeat: 5 stands where 3 does.
engine::Vector3 RandomSpawnPoint::GetSpawnPoint(engine::Vector3 origin, int i) {
    const float x = i % 2 != 0 ? origin.x - 3 : origin.x + 3;
    const float z = i < 3 ? origin.z + 3 : origin.z - 3;
    return engine::Vector3(x, 0, z);
}

namespace {

// The defence points of a defence fight: the position row by the stage of the mode text
// "type,chapter,stage" (type 10) or by the level of "difficulty,level" (type 12).
const std::vector<DefencePositionInfo::DefencePointInfo>* DefencePoints(const IntoFightResp& reply) {
    // Each step can come up empty (too few parts, text that is no number, no such row) and then
    // the answer is null, which the caller logs. The pointer leads into the table row itself;
    // nothing is copied.
    const XmlFile& tables = XmlFile::Instance();
    const auto parts = SplitText(reply.getDefendStr(), ',');
    if (reply.getFightType() == 12) {
        const auto level = parts.size() >= 2 ? ParseInt32(parts[1]) : std::nullopt;
        const DefencePositionInfo* position = level ? tables.GetDefencePositionInfo(*level) : nullptr;
        const DefencePositionInfo::DefenceInfo* info = position ? tables.GetDefenceInfo(7, *position) : nullptr;
        return info ? &info->defencePointInfoList : nullptr;
    }
    if (parts.size() < 3) return nullptr;
    const auto type = ParseInt32(parts[0]);
    const auto chapter = ParseInt32(parts[1]);
    const auto pass = ParseInt32(parts[2]);
    if (!type || !chapter || !pass) return nullptr;
    const PassInfo* stage = tables.GetPassInfo(static_cast<uint8_t>(*type), *chapter, *pass);
    if (!stage) return nullptr;
    const DefencePositionInfo* position = tables.GetDefencePositionInfo(stage->No);
    if (!position) return nullptr;
    const DefencePositionInfo::DefenceInfo* info = tables.GetDefenceInfo(7, *position);
    return info ? &info->defencePointInfoList : nullptr;
}

engine::Vector3 PointOf(const DefencePositionInfo::DefencePointInfo& p) { return engine::Vector3(p.x, p.y, p.z); }

}  // namespace

// Makes a blue warrior of each side-0 army in the first side record of the reply. Attributes and
// levels come from the reply; model, sound and effect values come from the hero row. Helper skills
// are started on both ways out, so a missing reply does not hold them back.
void PassInitData::InitHeroData(engine::Vector3 spawnPos, float spawnRotationY) {
    Logger::Log("PassInitData.InitHeroData (" + std::to_string(spawnPos.x) + ", " + std::to_string(spawnPos.y) + ", " +
                std::to_string(spawnPos.z) + ") " + std::to_string(spawnRotationY));
    const std::shared_ptr<IntoFightResp>& reply = NewPveData::Instance().GetFightDetailData();
    // 3 unless an army of group 2 turns up in the loop; one is enough, wherever it stands in the
    // list.
    uint8_t group = 3;
    FightMain* root = FightMain::s_instance();
    if (!reply || reply->getSizeNum() < 1 || reply->getSizeList().empty() || !reply->getSizeList()[0]) {
        if (root) root->StartUsingHelperSkill(group);
        return;
    }
    const XmlFile& tables = XmlFile::Instance();
    const int32_t fightType = reply->getFightType();
    const bool defence = fightType == 10 || fightType == 12;
    const std::vector<DefencePositionInfo::DefencePointInfo>* points = defence ? DefencePoints(*reply) : nullptr;
    if (defence && !points) Logger::LogError("army builder: no defence points for \"" +
                                             reply->getDefendStr() + "\"");
    // A point of the list, or the spawn point when the list is shorter (logged).
    auto defencePoint = [&](size_t i) {
        if (points && i < points->size()) return PointOf((*points)[i]);
        Logger::LogError("army builder: no defence point " + std::to_string(i) + ", army at the spawn");
        return spawnPos;
    };
    // k numbers the accepted armies and picks the corner in an ordinary fight; d numbers the
    // defence points and starts at 1 because point 0 belongs to the main army. With the main army
    // sorted first and two others behind it, they stand on points 0, 1, 2 in a defence fight, and
    // at the spawn point, corner 2 and corner 3 otherwise.
    int k = 1;
    size_t d = 1;
    const FightSideData& first = *reply->getSizeList()[0];
    for (const auto& record : SortPVEWarriors(first.getArmyInfos())) {
        if (!record || record->getSide() != 0) continue;
        const FightArmyDataInfo& a = *record;
        const HeroInfo* hero = &FightDef::BattleHeroRow(a.getHeroNo());
        WarriorData w;
        w.sound = hero->Sound;
        w.side = ESide::SIDE_Blue;
        w.miliType = static_cast<EMiliType>(a.getEMiliType());
        w.armyId = std::to_string(a.getId());
        // GetHeroUpCostInfo is given a uint8_t: without the range test 256 would wrap to 0 and
        // fetch another level's row. Outside the range heroQuality keeps its default.
        if (a.getNAdvLevel() >= 0 && a.getNAdvLevel() <= 255) {
            if (const HeroUpCostInfo* advance = tables.GetHeroUpCostInfo(static_cast<uint8_t>(a.getNAdvLevel())))
                w.heroQuality = advance->Colour;
        }
        w.awakeLevel = a.getNAdvLevel();
        w.currNum = w.num = FightDef::GetSoldierNumByMiliType(w.miliType);
        w.attackEffect = hero->attackEffect;
        w.soldierNo = FightDef::GetSoldierNoByMiliType(w.miliType);
        w.heroHead = hero->Icon;
        const bool main = a.getDeployStatus() == 1;
        if (defence) {
            w.isMain = main;
            if (main) {
                w.spawnPosition = defencePoint(0);
            } else {
                w.spawnPosition = defencePoint(d);
                ++d;
            }
        } else if (main) {
            w.isMain = true;
            const auto& user = RoleData::Instance().get_UserData();
            w.armyName = user ? user->getRoleName() : std::string();
            w.spawnPosition = spawnPos;
        } else {
            w.armyName = hero->Name;
            w.spawnPosition = RandomSpawnPoint::GetSpawnPoint(spawnPos, k);
        }
        w.spawnRotation = engine::Quaternion::Euler(0, spawnRotationY, 0);
        w.rotateSpeed = 180;
        w.attack = static_cast<float>(a.getAttack());
        w.ad = static_cast<float>(a.getAd());
        w.attackRange = static_cast<float>(a.getAttackRange());
        w.lookRange = a.getLookRange();
        w.critMore = static_cast<float>(a.getCritMore());
        w.critLess = static_cast<float>(a.getCritLess());
        w.breakSoldierDef = a.getBreakSoldierDef();
        w.attackSpeed = a.getAttackSpeed();
        w.speed = a.getMoveSpeed();
        w.defend = static_cast<float>(a.getAttackDef());
        // Current and full health are separate in the reply, so an army can enter with 300 of
        // 1000, while a monster starts at full health.
        w.curHp = static_cast<float>(a.getCurrHp());
        w.hp = static_cast<float>(a.getHp());
        w.curSoldierHp = w.soldierHp = static_cast<float>(a.getSoldierHp());
        w.bulletSpeed = static_cast<float>(a.getBulletSpeed());
        w.magicAttack = static_cast<float>(a.getMagicAttack());
        w.magicDef = static_cast<float>(a.getMagicDef());
        w.crit = a.getCrit();
        w.critAvo = a.getCritAvo();
        w.skillCrit = a.getSkillCrit();
        w.skillCritAvo = a.getSkillCritAvo();
        w.ignorAttackAvo = static_cast<float>(a.getIgnorAttackAvo());
        w.ignorMagicAvo = static_cast<float>(a.getIgnorMagicAvo());
        w.miss = a.getMiss();
        w.hit = a.getHit();
        w.hpBack = a.getHpBack();
        w.reduceDamage = static_cast<float>(a.getReduceDamage());
        w.immunityDamage = a.getImmunityDamage();
        w.scale = hero->BossScale;
        w.isLoopAttack = hero->IsLj;
        w.lj1 = hero->lj1;
        w.lj2 = hero->lj2;
        w.lj3 = hero->lj3;
        w.lj4 = hero->lj4;
        w.modelRadius = hero->modelRadius;
        w.modelHeight = hero->ModelHeight;
        w.vibrate = std::make_shared<WarriorData::TextTable>(hero->vibrate);
        w.delayVibrate = std::make_shared<WarriorData::TextTable>(hero->delayVibrate);
        w.attackDownProbability = hero->attackDownProbability;
        w.heroNo = std::to_string(a.getHeroNo());
        w.nation = static_cast<ENation>(hero->Race);
        w.sex = hero->Sex;
        w.heroArt = hero->Art;
        w.isLongrang = hero->isLongrang;
        w.effectHeight = hero->effectHeight;
        w.bulletAngle = hero->bulletAngle;
        w.soldierLevel = a.getSoldierLevel();
        w.soldierStep = SoldierData::GetSoldierStep(a.getSoldierLevel());
        w.heroLevel = a.getHeroLv();
        w.group = a.getGroup();
        w.deployStatus = a.getDeployStatus();
        if (w.group == 2) group = 2;
        for (const auto& skill : a.getHeroSkills()) {
            if (!skill) continue;
            w.addWarriorSkill(std::to_string(skill->getHeroId()), skill->getSkillNo(), skill->getSkillLv(),
                              static_cast<uint8_t>(skill->getIndex()), skill->getAIOrder(), skill->getAI());
        }
        FightData::Instance().addBlueWarriorData(w);
        if (root) root->getBattleWarriors().Load(w);
        ++k;
    }
    // Must follow the loop, since group is settled only after the last army.
    if (root) root->StartUsingHelperSkill(group);
}

// Creates the members of one table group, all within this call or, with async, spread over time.
// The handler belongs to the wave: each member carries it, but OnCreateMonster calls it only for
// the one marked isEnd. Called without a stage, it uses a default one, so the members always have
// a passInfo.
void PassInitData::InitMonsterData(const std::string& gw, int startArmyId, BATTLE_TYPE battleType, bool async,
                                   const PassInfo* passInfo, const PassMonsterInfo* passMonsterInfo,
                                   MessageDispatcher::LoadMonstersCompleteHandle loadMonstersCompleteHandle) {
    (void)startArmyId;
    Logger::Log("PassInitData.InitMonsterData " + gw + " " + std::to_string(static_cast<int>(battleType)) +
                (async ? " async" : ""));
    // Static, because delayed members still read it through a pointer after this call has
    // returned.
    static const PassInfo defaultStage = [] {
        PassInfo p;
        p.spawnRotationY = 90;
        p.killNpc = 0;
        p.guildPower = 1;
        return p;
    }();
    if (!passInfo) passInfo = &defaultStage;
    const MonsterInfo* group = XmlFile::Instance().GetMonsterInfo(gw);
    if (!group) {
        // The wave's owner waits for the handler; an unknown group must not hold it for ever.
        Logger::LogError("army builder: no monster group \"" + gw + "\"");
        if (loadMonstersCompleteHandle) loadMonstersCompleteHandle();
        return;
    }
    const auto& members = group->detailInfoList;
    for (size_t i = 0; i < members.size(); ++i) {
        CreateMonsterInfo info;
        info.passMonsterInfo = passMonsterInfo;
        // Points into the table's list, so the rows must stay loaded until the last delayed member
        // is made.
        info.detailInfo = &members[i];
        info.passInfo = passInfo;
        info.battleType = battleType;
        info.loadMonstersCompleteHandle = loadMonstersCompleteHandle;
        info.isEnd = i + 1 == members.size();
        if (!async) {
            OnCreateMonster(info);
        } else {
            // Delays rise by 0.15 a member: 0, 0.15, 0.3. The last member is therefore due last,
            // which the completion report relies on. std::any keeps a copy of info, which goes out
            // of scope at the end of the pass; the any_cast must name exactly CreateMonsterInfo or
            // it throws.
            IEnumeratorController::IEnumeratorDelegate(
                static_cast<float>(i) * 0.15f,
                IEnumeratorController::UpdateIEnumeratorForGO(
                    &members[i], [](const std::any& go) { OnCreateMonster(std::any_cast<CreateMonsterInfo>(go)); }),
                std::any(info));
        }
    }
}

// Places and creates one member. Position type 1 carries its own coordinates; 2, 5 and 6 use the
// points the stage's defence row holds for that type. When no point is found, a monster with a
// known npc row is still made, at (0, 0, 0).
void PassInitData::OnCreateMonster(const CreateMonsterInfo& info) {
    if (!info.detailInfo) return;
    const MonsterDetailInfo& detail = *info.detailInfo;
    const XmlFile& tables = XmlFile::Instance();
    engine::Vector3 position(0, 0, 0);
    if (detail.type == 1) {
        position = engine::Vector3(detail.x, detail.y, detail.z);
    } else if (info.passInfo) {
        const DefencePositionInfo* row = tables.GetDefencePositionInfo(info.passInfo->No);
        const DefencePositionInfo::DefenceInfo* points = row ? tables.GetDefenceInfo(detail.type, *row) : nullptr;
        const size_t count = points ? points->defencePointInfoList.size() : 0;
        if (count > 0 && (detail.type == 2 || detail.type == 6)) {
            // Drawn from 0 to count - 2 (the upper end is exclusive): the last point is kept
            // out of the draw, and a list of one point gives its only point.
            const int index = engine::Random::Range(0, static_cast<int>(count) - 1);
            position = PointOf(points->defencePointInfoList[static_cast<size_t>(index)]);
        } else if (count > 0 && detail.type == 5) {
            position = PointOf(points->defencePointInfoList.front());
        } else {
            Logger::LogError("army builder: no point for monster " + std::to_string(detail.No) +
                             " of position type " + std::to_string(detail.type) + " on stage " +
                             std::to_string(info.passInfo->No) + ", placed at (0, 0, 0)");
        }
    }
    if (!FightDef::BattleNpcRowKnown(detail.No)) {
        // Left out; the wave still completes with its last member.
        if (!info.isEnd) return;
        if (info.loadMonstersCompleteHandle) info.loadMonstersCompleteHandle();
        ShowWaveStory(info);
        return;
    }
    int32_t monsterIndex = detail.index;
    // Keeps the indexes of different waves apart as long as detail.index stays below 100: index 7
    // of wave 3 becomes 307.
    if (FightData::Instance().typeNumber() == 4 && info.passMonsterInfo) monsterIndex += 100 * info.passMonsterInfo->No;
    WarriorData d = InitSingleMonsterData(detail.No, static_cast<ESide>(detail.side),
                                          info.battleType, info.passInfo, position.x, position.y, position.z,
                                          detail.angle, monsterIndex, std::string(), detail.type, detail.autoFight);
    // Set before the warrior is registered and loaded, so both get the wave number.
    if (info.passMonsterInfo) d.wave = info.passMonsterInfo->No;
    FightData::Instance().addRedWarriorData(d);
    if (FightMain* root = FightMain::s_instance()) root->getBattleWarriors().Load(d);
    MonsterLoadEffect::Create(d);
    if (!info.isEnd) return;
    // The wave's owner hears of the completion before a story can pause the fight.
    if (info.loadMonstersCompleteHandle) info.loadMonstersCompleteHandle();
    ShowWaveStory(info);
}

// Opens the story point of a finished wave. With a boss on the field it goes to the floating panel
// and the fight is not paused; otherwise the fight is paused and the dialogue panel opens. It
// needs a wave, a story point other than -1 and 0, a stage and a story row for that stage; failing
// one of them, nothing happens.
void PassInitData::ShowWaveStory(const CreateMonsterInfo& info) {
    const std::shared_ptr<BattleDetailRe>& detail = PassManager::Instance().battleDetail;
    if (detail && detail->getStarNum() != 0) return;  // a replay: no wave stories
    const PassMonsterInfo* wave = info.passMonsterInfo;
    if (!wave || wave->storyPoint == -1 || wave->storyPoint == 0 || !info.passInfo) return;
    const StoryInfo* story = XmlFile::Instance().GetStoryInfo(info.passInfo->No);
    if (!story) return;
    StoryPointInfo point;  // an empty point when the story has none of that number
    for (const StoryPointInfo& p : story->storyPointList)
        if (p.No == wave->storyPoint) point = p;
    FightMain* root = FightMain::s_instance();
    UIMgr* ui = UIMgr::Instance();
    // Tested before the pause, so without a UI the fight is not halted for a panel that cannot
    // open.
    if (!ui) return;
    if (root && root->getBattleWarriors().GetBossWarrior()) {
        engine::Transform* panel = ui->OpenUI(FloatStoryPanel::kPanelName);
        FloatStoryPanel* floating = panel ? panel->gameObject()->GetComponent<FloatStoryPanel>() : nullptr;
        if (!floating || !floating->m_UIElementsReady) return;
        floating->pointInfo = point;
        floating->hasPoint = true;
        floating->OnNextConversation(nullptr);
        floating->SetOtherPanel(false);
        return;
    }
    // The flag is set first, so listeners of the event already find it set.
    if (root) root->set_m_bFightingIsPausing(true);
    MessageDispatcher::Instance().FirePauseOrResumeFight(1);
    engine::Transform* panel = ui->OpenUI(StoryPanel::kPanelName);
    // point is a local: its address is valid only until this method returns.
    if (StoryPanel* dialogue = panel ? panel->gameObject()->GetComponent<StoryPanel>() : nullptr)
        dialogue->Init(&point, false, nullptr, std::any{}, true, false, false, 0, {});
}

}  // namespace game
