// The arena-type fights' set-up and fight-end report.
#include "features/pvp/AsyncPvpFight.h"

#include <string>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightDef.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/PassInitData.h"
#include "battle/flow/WarriorData.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/pvp/AttackMutualManager.h"
#include "features/pvp/FightArmyRecord.h"
#include "model/AsyncPvpData.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "protocol/pve/PVEMsgSender.h"
#include "tables/BattleRows.h"
#include "tables/HeroRows.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// The AI numbers that InitSkill lets only the main army keep; for other armies it puts
// kOtherArmyAi in their place.
constexpr int32_t kMainArmyAi[] = {0, 10001};
constexpr int32_t kOtherArmyAi = 40001;

// The second number of the mode text ("1,8"), or none (logged once per call site).
std::optional<int32_t> SecondNumber(const std::string& defendStr) {
    const auto parts = SplitText(defendStr, ',');
    // "1,8" gives 8. A text with fewer than two parts, such as "1", gives none, so callers must
    // handle a missing value.
    if (parts.size() < 2) return std::nullopt;
    return ParseInt32(parts[1]);
}

// The second number of the stored reply's mode text for fight type 8, or none.
std::optional<int32_t> Type8Layout() {
    // Reads the stored reply anew on each call; Place comes here once for each type 8 army.
    const auto& reply = AsyncPvpData::get_AsyncPvpFightData();
    return reply ? SecondNumber(reply->getDefendStr()) : std::nullopt;
}

// Type 8's side origins by its layout: 8 the river map, 2 the common one; none for any other.
std::optional<engine::Vector3> Type8Origin(std::optional<int32_t> layout, ESide side) {
    // Anything that is not blue counts as red, here as in Place.
    const bool red = side != ESide::SIDE_Blue;
    // In this layout the two sides differ only in z: -47.7 for red and -83.7 for blue, 36 units
    // apart.
    if (layout == 8) return red ? engine::Vector3(-37, -11.7f, -47.7f) : engine::Vector3(-37, -11.7f, -83.7f);
    if (layout == 2) return red ? engine::Vector3(-65, -12, -17) : engine::Vector3(-57, -12, -90);
    // Tells Place to leave the record at its default position.
    return std::nullopt;
}

// The army record's values onto a new battle record (the hero row's fields included).
WarriorData MapArmy(const FightArmyDataInfo& a, const HeroInfo& hero, ESide side) {
    // Combat values come from the server's army record; looks, sounds and model sizes come from
    // the hero table row. Position, colour, skills and the main-army flags are not set here and
    // are left to the callers.
    WarriorData w;
    // A plain number as text. The fight-end report relies on this when it tells these armies from
    // those with "NPC_" in their id.
    w.armyId = std::to_string(a.getId());
    w.side = side;
    w.rotateSpeed = 180;
    w.deployStatus = a.getDeployStatus();
    w.group = a.getGroup();
    w.heroLevel = a.getHeroLv();
    w.heroStar = a.getStarNum();
    w.awakeLevel = a.getNAdvLevel();
    w.hp = static_cast<float>(a.getHp());
    // Separate from the full HP, so an army can enter the fight already wounded.
    w.curHp = static_cast<float>(a.getCurrHp());
    w.attack = static_cast<float>(a.getAttack());
    w.magicAttack = static_cast<float>(a.getMagicAttack());
    w.crit = a.getCrit();
    w.critAvo = a.getCritAvo();
    w.skillCrit = a.getSkillCrit();
    w.skillCritAvo = a.getSkillCritAvo();
    w.ignorAttackAvo = static_cast<float>(a.getIgnorAttackAvo());
    w.ignorMagicAvo = static_cast<float>(a.getIgnorMagicAvo());
    w.miss = a.getMiss();
    w.hit = a.getHit();
    w.speed = a.getMoveSpeed();
    w.hpBack = a.getHpBack();
    w.attackSpeed = a.getAttackSpeed();
    w.defend = static_cast<float>(a.getAttackDef());
    w.magicDef = static_cast<float>(a.getMagicDef());
    w.attackRange = static_cast<float>(a.getAttackRange());
    w.lookRange = a.getLookRange();
    w.bulletSpeed = static_cast<float>(a.getBulletSpeed());
    w.ad = static_cast<float>(a.getAd());
    w.critMore = a.getCritMore();
    w.critLess = a.getCritLess();
    // One value fills both fields, so the soldiers start at full HP.
    w.curSoldierHp = w.soldierHp = static_cast<float>(a.getSoldierHp());
    w.breakSoldierDef = a.getBreakSoldierDef();
    w.reduceDamage = a.getReduceDamage();
    w.immunityDamage = a.getImmunityDamage();
    w.soldierLevel = a.getSoldierLevel();
    w.soldierStep = SoldierData::GetSoldierStep(a.getSoldierLevel());
    w.equipNoStr = a.getEquipNoStr();

    w.sound = hero.Sound;
    w.miliType = static_cast<EMiliType>(hero.Type);
    w.attackEffect = hero.attackEffect;
    w.isLoopAttack = hero.IsLj;
    w.heroHead = hero.Icon;
    w.scale = hero.BossScale;
    w.heroNo = std::to_string(a.getHeroNo());
    w.nation = static_cast<ENation>(hero.Race);
    w.sex = hero.Sex;
    w.heroArt = hero.Art;
    w.lj1 = hero.lj1;
    w.lj2 = hero.lj2;
    w.lj3 = hero.lj3;
    w.lj4 = hero.lj4;
    w.modelRadius = hero.modelRadius;
    w.modelHeight = hero.ModelHeight;
    // The record gets its own shared tables, made from the row's contents.
    w.vibrate = std::make_shared<WarriorData::TextTable>(hero.vibrate);
    w.delayVibrate = std::make_shared<WarriorData::TextTable>(hero.delayVibrate);
    w.attackDownProbability = hero.attackDownProbability;
    w.isLongrang = hero.isLongrang;
    w.effectHeight = hero.effectHeight;
    w.bulletAngle = hero.bulletAngle;
    // A default only: InitArmyData puts the role name on the player's main army and the side's
    // name on the enemy's.
    w.armyName = hero.Name;

    // Has to follow the assignment of miliType above, since both the number of soldiers and their
    // kind are looked up from it.
    w.currNum = w.num = FightDef::GetSoldierNumByMiliType(w.miliType);
    w.soldierNo = FightDef::GetSoldierNoByMiliType(w.miliType);
    return w;
}

// The player's role name: the role information, else the log-in reply's.
std::string RoleName() {
    const RoleData& role = RoleData::Instance();
    if (const auto& info = role.get_RoleInfoResp()) return info->getRoleName();
    const auto& user = role.get_UserData();
    // Empty when neither reply is there.
    return user ? user->getRoleName() : std::string();
}

// Places the record by the fight type (i: its index in deployment order).
void Place(WarriorData& w, int i, ESide side, engine::Vector3 pos, engine::Vector3 euler) {
    const int32_t type = FightData::Instance().typeNumber();
    const bool red = side != ESide::SIDE_Blue;
    switch (type) {
        // Type 7 keeps the position and rotation the record was created with.
        case 7: return;
        case 8: {
            // Only the position is set; the rotation stays at its default. The index picks each
            // army's own point around the side's origin.
            if (const auto origin = Type8Origin(Type8Layout(), side))
                w.spawnPosition = RandomSpawnPoint::GetSpawnPoint(*origin, i);
            return;
        }
        case 11:
        case 13:
            // Types 11 and 13 use one fixed point per side and ignore the index. Blue faces 0
            // degrees and red 180, so they look in opposite directions.
            w.spawnPosition =
                red ? AttackMutualManager::ENEMY_HERO_SPAWNPOSITION : AttackMutualManager::MY_HERO_SPAWNPOSITION;
            w.spawnRotation = engine::Quaternion::Euler(0, red ? 180.0f : 0.0f, 0);
            w.isRevive = true;
            return;
        default:
            // The only branch that uses the position and angles passed in by the caller.
            w.spawnPosition = RandomSpawnPoint::GetSpawnPoint(pos, i);
            w.spawnRotation = engine::Quaternion::Euler(euler);
            return;
    }
}

// The hero's colour by its awakening grade: the grade row's cost row's colour (0 without a cost
// row); without a grade row the record's default stays.
void SetQuality(WarriorData& w, const FightArmyDataInfo& a) {
    const XmlFile& tables = XmlFile::Instance();
    // Two look-ups in a row: hero number and awakening level find the grade row, and that row's
    // Level finds the cost row holding the colour.
    const HeroUpColorInfor::Upgrade* grade = tables.GetHeroUpColorEvo(a.getHeroNo(), a.getNAdvLevel());
    if (!grade) return;
    const HeroUpCostInfo* cost = tables.GetHeroUpCostInfo(grade->Level);
    w.heroQuality = cost ? cost->Colour : 0;
}

// Builds the record into the battle and files the army in its side list.
void Build(const WarriorData& w, ESide side) {
    FightMain* root = FightMain::s_instance();
    Warrior* army = root ? root->getBattleWarriors().Load(w) : nullptr;
    // Without a battle root, or when loading yields no army, the side lists stay as they are.
    if (!army) return;
    auto& list = side == ESide::SIDE_Blue ? AsyncPvpData::blueArmyWarriorList : AsyncPvpData::redArmyWarriorList;
    // The list is optional and may not have been created yet.
    if (!list) list.emplace();
    list->push_back(army);
}

// The mutual-attack stage's NPC heroes: the type-5 point's monster group of the stage the
// stored stage reply names, every member a red revivable army at the enemy heroes' spawn.
void InitStageNpcHeroes() {
    // This text comes from the stored stage reply, not from the arena reply that InitFightData
    // reads.
    const auto& stageReply = NewPveData::Instance().GetFightDetailData();
    const std::string text = stageReply ? stageReply->getDefendStr() : std::string();
    const auto parts = SplitText(text, ',');
    // Three parts are needed: "2,3,7" asks for kind 2, chapter 3, number 7. The steps below each
    // depend on the one before, and the first that fails logs its reason and builds nothing.
    if (parts.size() < 3) {
        Logger::LogError("mutual-attack stage: mode text \"" + text + "\" names no stage, no NPC heroes");
        return;
    }
    const auto kind = ParseInt32(parts[0]);
    const auto chapter = ParseInt32(parts[1]);
    const auto number = ParseInt32(parts[2]);
    const XmlFile& tables = XmlFile::Instance();
    // The range is tested before the cast to eight bits; a kind of 256 would otherwise wrap to 0
    // and could find a different stage.
    const PassInfo* stage = kind && chapter && number && *kind >= 0 && *kind <= 255
                                ? tables.GetPassInfo(static_cast<uint8_t>(*kind), *chapter, *number)
                                : nullptr;
    if (!stage) {
        Logger::LogError("mutual-attack stage: no stage row \"" + text + "\", no NPC heroes");
        return;
    }
    const OppositeFightInfo* lane = tables.GetOppositeFightInfoByNo(stage->No);
    if (!lane) {
        Logger::LogError("mutual-attack stage: no Duigong row " + std::to_string(stage->No) + ", no NPC heroes");
        return;
    }
    // The point's npc text is the key of the monster group loaded next.
    const OppositeFightInfo::FightPointInfo* point = lane->GetFightPointInfoByType(5);
    if (!point) {
        Logger::LogError("mutual-attack stage: Duigong row " + std::to_string(stage->No) +
                         " has no type-5 point, no NPC heroes");
        return;
    }
    const MonsterInfo* group = tables.GetMonsterInfo(point->npc);
    if (!group) {
        Logger::LogError("mutual-attack stage: no monster group \"" + point->npc + "\", no NPC heroes");
        return;
    }
    for (const MonsterDetailInfo& detail : group->detailInfoList) {
        WarriorData w = PassInitData::InitSingleMonsterData(detail.No, static_cast<ESide>(detail.side),
                                                            PassInitData::BATTLE_TYPE::BT_DEFENCE, stage, 0, 0, 0, 0,
                                                            0, std::string(), 1, false);
        // Set after InitSingleMonsterData, so these values replace whatever place it gave. The
        // members all start at the same point.
        w.spawnPosition = AttackMutualManager::ENEMY_HERO_SPAWNPOSITION;
        w.spawnRotation = engine::Quaternion::Euler(0, 180, 0);
        w.isRevive = true;
        // Recorded even without a battle root; the army itself is built only when there is one.
        FightData::Instance().addRedWarriorData(w);
        FightMain* root = FightMain::s_instance();
        if (Warrior* army = root ? root->getBattleWarriors().Load(w) : nullptr) {
            if (!AsyncPvpData::redArmyWarriorList) AsyncPvpData::redArmyWarriorList.emplace();
            AsyncPvpData::redArmyWarriorList->push_back(army);
        }
    }
    Logger::Log("mutual-attack stage: " + std::to_string(group->detailInfoList.size()) + " NPC heroes of \"" +
                point->npc + "\" built");
}

}  // namespace

// Prepares the shared state first, then builds both sides from the stored reply, and last applies
// what only certain fight types need.
void AsyncPvpFight::InitFightData() {
    FightData& fight = FightData::Instance();
    Logger::Log("AsyncPvpData.InitFightData fight type " + std::to_string(fight.typeNumber()));
    fight.set_Time(1800);
    // Fresh for each fight and made before the sides are built, because the enemy's name and hero
    // level are written into it on the way.
    AsyncPvpData::set_armyInfo(std::make_shared<AsyncArmyInfo>());
    // Emptied before the reply is checked, so even a set-up that stops early leaves no army
    // pointers of a previous fight behind.
    AsyncPvpData::blueArmyWarriorList.emplace();
    AsyncPvpData::redArmyWarriorList.emplace();
    const std::shared_ptr<IntoFightResp> reply = AsyncPvpData::get_AsyncPvpFightData();
    if (!reply) {
        Logger::LogError("arena set-up: no fight reply, no armies built");
        return;
    }
    // Not a reason to stop: the armies still reach FightData, and only Build has nothing to do.
    if (!FightMain::s_instance()) Logger::LogError("arena set-up: no battle root, armies recorded but not built");
    const int32_t type = fight.typeNumber();
    // Reported once here, because Place passes over a missing layout without a word for each army.
    if (type == 8 && !SecondNumber(reply->getDefendStr()))
        Logger::LogError("arena set-up: mode text \"" + reply->getDefendStr() +
                         "\" has no second number, armies left at their default place");
    for (const auto& side : reply->getSizeList()) {
        if (!side) continue;
        // Side id 0 is the player's own side; any other id is built as red. The default angles of
        // -90 and 90 turn the two sides towards each other.
        if (side->getSideId() != 0) {
            AsyncPvpData::get_armyInfo()->enemyHeroName = side->getSideName();
            InitArmyData(*side, ESide::SIDE_Red, AsyncPvpData::redPos, engine::Vector3(0, -90, 0));
        } else {
            InitArmyData(*side, ESide::SIDE_Blue, AsyncPvpData::bluePos, engine::Vector3(0, 90, 0));
        }
    }
    int builtBlue =
        AsyncPvpData::blueArmyWarriorList ? static_cast<int>(AsyncPvpData::blueArmyWarriorList->size()) : 0;
    int builtRed =
        AsyncPvpData::redArmyWarriorList ? static_cast<int>(AsyncPvpData::redArmyWarriorList->size()) : 0;
    // Only the layout with second number 8 hides these two obstacles. Each is handled by itself,
    // so if one is missing the other is still hidden.
    if (type == 8 && SecondNumber(reply->getDefendStr()) == 8) {
        engine::GameObject* obstacles = engine::GameObject::Find("Map/Obstacle");
        for (const char* name : {"obs_008", "obs_009"}) {
            engine::Transform* child = obstacles ? obstacles->transform()->Find(name) : nullptr;
            if (child) child->gameObject()->SetActive(false);
            else Logger::LogError(std::string("arena set-up: no obstacle Map/Obstacle/") + name + " to hide");
        }
    }
    if (type == 13) {
        // Runs after the reply's armies are built and adds to the same red list, which is why red
        // is counted again below.
        InitStageNpcHeroes();
        builtRed =
            AsyncPvpData::redArmyWarriorList ? static_cast<int>(AsyncPvpData::redArmyWarriorList->size()) : 0;
    }
    Logger::Log("arena set-up: fight type " + std::to_string(type) + ", " + std::to_string(builtBlue) + " blue and " +
                std::to_string(builtRed) + " red armies");
}

void AsyncPvpFight::InitArmyData(const FightSideData& sideData, ESide side, engine::Vector3 pos,
                                 engine::Vector3 euler) {
    // The helper group stays 3 unless an army of this side has group 2: groups 1, 2, 1 give 2,
    // while 1, 1 gives 3.
    uint8_t group = 3;
    const bool blue = side == ESide::SIDE_Blue;
    std::shared_ptr<HeroDetailRe> mainHero;
    if (blue) {
        // Needed for blue only; the red main army is recognised by its hero number instead.
        mainHero = HeroData::Instance().GetMainHeroInfo();
        if (!mainHero) Logger::LogError("arena set-up: no main hero record, no blue army is the main one");
    }
    int i = 0;
    for (const auto& record : PassInitData::SortPVEWarriors(sideData.getArmyInfos())) {
        // A null record is skipped without using up an index, so the spawn points stay without
        // gaps.
        if (!record) continue;
        const FightArmyDataInfo& a = *record;
        const HeroInfo* hero = &FightDef::BattleHeroRow(a.getHeroNo());
        WarriorData w = MapArmy(a, *hero, side);
        Place(w, i, side, pos, euler);
        SetQuality(w, a);
        // Compares hero ids, not hero numbers. The flag has to be set before InitSkill, which
        // reads it to choose the skills' AI.
        if (blue && mainHero && a.getId() == mainHero->getHeroId()) {
            w.armyName = RoleName();
            w.isMain = true;
        } else if (!blue && AsyncPvpData::IsMainHeroNo(a.getHeroNo())) {
            w.isUnderControl = true;
            w.armyName = sideData.getSideName();
            if (AsyncPvpData::get_armyInfo()) AsyncPvpData::get_armyInfo()->herolv = a.getHeroLv();
        }
        // Comes before the record is stored and built, so that the skills are already part of it.
        InitSkill(a, w, side);
        w.heroStar = a.getStarNum();
        FightData::Instance().addBlueWarriorData(w);
        Build(w, side);
        if (a.getGroup() == 2) group = 2;
        ++i;
    }
    Logger::Log(std::string("arena set-up: ") + (blue ? "SIDE_Blue" : "SIDE_Red") + " helper group " +
                std::to_string(group));
    // Called once per side after its armies are loaded, when the helper group is finally known.
    if (FightMain* root = FightMain::s_instance()) root->StartUsingHelperSkill(group);
}

void AsyncPvpFight::InitSkill(const FightArmyDataInfo& dataInfo, WarriorData& info, ESide side) {
    (void)side;
    for (const auto& skill : dataInfo.getHeroSkills()) {
        if (!skill) continue;
        int32_t ai = skill->getAI();
        // For an army that is not the main one, AI 0 or 10001 becomes 40001, and any other number
        // is kept. Red armies are never marked main here, so this applies to the enemy's
        // controlled hero too.
        if (!info.isMain && (ai == kMainArmyAi[0] || ai == kMainArmyAi[1])) ai = kOtherArmyAi;
        info.addWarriorSkill(std::to_string(skill->getHeroId()), skill->getSkillNo(), skill->getSkillLv(),
                             static_cast<uint8_t>(skill->getIndex()), skill->getAIOrder(), ai);
    }
}

void AsyncPvpFight::RequestServerFightEnd() {
    Logger::Log(std::string("AsyncPvpData.RequestServerFightEnd"));
    const std::shared_ptr<IntoFightResp> reply = AsyncPvpData::get_AsyncPvpFightData();
    // The report needs the fight id from this reply, so nothing can be sent without it.
    if (!reply) {
        Logger::LogError("arena report: no fight reply, no report sent");
        return;
    }
    FightMain* root = FightMain::s_instance();
    RecordList<ArmyFightingInfo> armies;
    // Stays BR_None without a battle root, which is then reported as lost with an empty army list.
    EBattleResult result = EBattleResult::BR_None;
    if (root) {
        BattleWarriors& registry = root->getBattleWarriors();
        for (Warrior* army : registry.GetWarriorList()) {
            // Scryed units are left out of the report.
            if (!army || army->isScryed) continue;
            const WarriorData& data = army->getWarriorData();
            // Armies from the reply have purely numeric ids, so this skips only units whose id was
            // given the "NPC_" mark.
            if (data.armyId.find("NPC_") != std::string::npos) continue;
            auto info = std::make_shared<ArmyFightingInfo>();
            info->setSideId(static_cast<uint8_t>(data.side));
            // Taken from the living unit, not from its record.
            info->setCurrentHp(army->get_CurrHp());
            info->setCurrentMp(data.curHp);
            info->setHurtOutPut(0);
            armies.push_back(std::move(info));
        }
        result = registry.getBattleResult();
    } else {
        Logger::LogError("arena report: no battle root, reported as lost with no army");
    }
    // Only a blue win counts; any other result, including none, is reported as lost.
    const bool won = result == EBattleResult::BR_BlueSideWin;
    // The report may be asked for when no set-up has created this object, and the result is stored
    // in it next.
    if (!AsyncPvpData::get_armyInfo()) AsyncPvpData::set_armyInfo(std::make_shared<AsyncArmyInfo>());
    AsyncPvpData::get_armyInfo()->win = won;
    // The winning side goes out as 0 for a win and 1 otherwise, with the army count next to the
    // list itself.
    PVEMsgSender::ReqFightEnd(static_cast<int32_t>(armies.size()), armies, reply->getId(), 1, 1, won ? 0 : 1,
                              std::string(), -1, 0, 0, 0);
}

}  // namespace game

namespace game {

// Gives other code the same mapping without a fight: the record has values and colour but no
// place, skills or main-army flags, and nothing is added to the battle or the side lists.
WarriorData FightArmyRecord(const FightArmyDataInfo& army, const HeroInfo& hero, ESide side) {
    WarriorData w = MapArmy(army, hero, side);
    SetQuality(w, army);
    w.heroStar = army.getStarNum();
    return w;
}

}  // namespace game
