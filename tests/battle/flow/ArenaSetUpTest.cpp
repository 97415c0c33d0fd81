// The arena-type fights (types 2, 8, 11, 13) built from the stored into-fight reply on the
// shipped arena scenes: the army mapping, both sides' names, flags and skills, the placement by
// fight type, the mutual-attack stage's NPC heroes, the fight-end report and the bad input.
#include <chrono>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/PassInitData.h"
#include "battle/units/Warrior.h"
#include "features/pvp/AsyncPvpFight.h"
#include "features/pvp/AttackMutualManager.h"
#include "model/AsyncPvpData.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "net/Client.h"
#include "net/Message.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/RoleRecords.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "protocol/PveWire.h"
#include "support/PeerLink.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tables/BattleRows.h"
#include "tables/StageRows.h"

namespace arena_set_up_test {

namespace {

using namespace battletest;
using namespace std::chrono_literals;
using engine::Quaternion;
using engine::Vector3;
using game::AsyncPvpData;
using game::AsyncPvpFight;
using game::ESide;
using game::FightArmyDataInfo;

// The same id is put on the first blue army and on the hero record stored by SetUp, and that match
// is what makes the army the player's main one. BadInputIsLeftOutAndLogged clears the hero record
// and then finds army 101 no longer main.
constexpr int64_t kMainHeroId = 101;
// Stored as the role's name in SetUp. The main army must show this name and not the side name
// "me", so the two texts have to stay different.
constexpr const char* kRoleName = "赵子龙";
constexpr int32_t kSkill = 31000101;  // a CSVSkill row


// Makes a baseline army that a test then overrides field by field. Each number in ais gives one
// skill, in order, and an empty list gives no skills. The 1000 for both full and current HP is
// also what the report tests expect for the armies they leave unhurt.
std::shared_ptr<FightArmyDataInfo> Record(int64_t id, int32_t heroNo, uint8_t deploy, std::vector<int32_t> ais = {},
                                        uint8_t group = 0) {
    auto a = std::make_shared<FightArmyDataInfo>();
    a->setId(id);
    a->setHeroNo(heroNo);
    a->setDeployStatus(deploy);
    a->setGroup(group);
    a->setHeroLv(33);
    a->setHp(1000);
    a->setCurrHp(1000);
    a->setAttack(100);
    a->setAttackRange(2);
    a->setLookRange(30);
    a->setMoveSpeed(3);
    a->setAttackSpeed(1);
    game::RecordList<game::HeroSkillDataInfo> skills;
    // Skill indexes start at 1, so {0, 10001, 7} gives skills 1, 2 and 3. They all share one skill
    // number and differ only in index and AI number.
    int index = 1;
    for (int32_t ai : ais) {
        auto s = std::make_shared<game::HeroSkillDataInfo>();
        s->setIndex(index++);
        s->setHeroId(id);
        s->setSkillNo(kSkill);
        s->setSkillLv(1);
        s->setAI(ai);
        s->setAIOrder(1);
        skills.push_back(s);
    }
    // The count is stored beside the list in its own field, so it is taken from the finished list
    // to keep the two in agreement. Side and Store do the same for their lists.
    a->setSkillNum(static_cast<int32_t>(skills.size()));
    a->setHeroSkills(skills);
    return a;
}

std::shared_ptr<game::FightSideData> Side(int32_t sideId, std::string name,
                                          std::vector<std::shared_ptr<FightArmyDataInfo>> armies) {
    auto side = std::make_shared<game::FightSideData>();
    side->setSideId(sideId);
    side->setSideName(std::move(name));
    game::RecordList<FightArmyDataInfo> list(armies.begin(), armies.end());
    side->setFightArmyNum(static_cast<int32_t>(list.size()));
    side->setArmyInfos(list);
    return side;
}

// Stores the reply of a fight of that type and mode text with these sides.
void Store(int32_t type, std::string defendStr, std::vector<std::shared_ptr<game::FightSideData>> sides) {
    // Must run before Open, because the set-up builds the fight from what is stored here. The mode
    // text the set-up reads is this defendStr and not the mode given to Open.
    auto reply = std::make_shared<game::IntoFightResp>();
    reply->setResult(1);
    // This id comes back as the fight id of the end report, where both report tests look for it.
    reply->setId(9001);
    reply->setFightType(type);
    reply->setDefendStr(defendStr);
    game::RecordList<game::FightSideData> list(sides.begin(), sides.end());
    reply->setSizeNum(static_cast<int32_t>(list.size()));
    reply->setSizeList(list);
    // Both holders share this one reply object, so a later change through either would show in the
    // other. TearDown therefore has to empty both.
    AsyncPvpData::set_AsyncPvpFightData(reply);
    game::NewPveData::Instance().SetFightDetailData(reply);
}

// Both sides of three armies: blue the player's main hero (AI 0, 10001, 7) and two others;
// red the opponent's main hero 30000001 and 30000003, 35000002 (AI 10001 on each side).
void StoreTwoSides(int32_t type, std::string defendStr) {
    // The order matters to the tests: the built records follow it, so indexes 0 to 2 are blue and
    // 3 to 5 are red. Army 102 is the only one with a helper group (2). Red is stored as side id
    // 2, while the end report numbers it 1, so a stored id that leaked into the report would be
    // noticed.
    Store(type, std::move(defendStr),
          {Side(0, "me", {Record(kMainHeroId, 30000001, 1, {0, 10001, 7}), Record(102, 35000001, 2, {0, 10001, 7}, 2),
                          Record(103, 35000002, 3)}),
           Side(2, "敌将", {Record(201, 30000001, 1, {10001}), Record(202, 30000003, 2), Record(203, 35000002, 3)})});
}

class ArenaSetUp : public BattleScene {
protected:
    // The base scene comes first, then the tables, then the player's own data: one hero detail
    // under kMainHeroId and the role name. Without the hero record no army would be flagged as
    // main.
    void SetUp() override {
        BattleScene::SetUp();
        LoadFightTables();
        auto info = std::make_shared<game::HeroInfoRe>();
        info->setHeroId(static_cast<int32_t>(kMainHeroId));
        info->setHeroNo(30000001);
        info->setDeployStatus(1);
        auto hero = std::make_shared<game::HeroDetailRe>();
        hero->setHeroId(static_cast<int32_t>(kMainHeroId));
        hero->setHeroInfo(info);
        // The hero store is a singleton that outlives the fixture, so it is emptied before the one
        // hero is added.
        game::HeroData::Instance().Clear();
        game::HeroData::Instance().GetHeroDic().Add(static_cast<int32_t>(kMainHeroId), hero);
        auto role = std::make_shared<game::QueryRoleInfoResp>();
        role->setRoleName(kRoleName);
        game::RoleData::Instance().set_RoleInfoResp(role);
    }
    // Everything cleared here is static or singleton state that would otherwise reach the next
    // test. The army lists hold plain Warrior pointers, so they are dropped before the base class
    // takes the scene down.
    void TearDown() override {
        AsyncPvpData::Clear();
        game::NewPveData::Instance().SetFightDetailData(nullptr);
        game::HeroData::Instance().Clear();
        game::RoleData::Instance().set_RoleInfoResp(nullptr);
        // The client holds on to the last report for sending again. Left in place, it could be
        // taken for the next test's report.
        game::Client::CancelReSendMessage();
        BattleScene::TearDown();
    }
    // Picks the scene by type, and for type 8 also by the exact mode text: "1,8" has its own
    // scene, while "1,2", "1,5" and the short "1" share the other. The space before "_X2" is part
    // of the scene name.
    static const char* SceneOf(int type, const std::string& mode) {
        if (type == 11 || type == 13) return "zc_duigongGK";
        if (type == 8) return mode == "1,8" ? "zc_heliuxianjing _X2" : "zc_Tongyong_yw _X2";
        return "zc_jingjichang";
    }
    // Leaves the current battle first, so one test can open several fights in a row. The mode only
    // chooses the scene here, which is why type 13 can be opened with "" while the stored reply
    // carries "1,1,10108".
    FightMain* Open(int type, const std::string& mode) {
        Leave();
        return Enter(BattleState::PVE, type, SceneOf(type, mode));
    }
    // The built record of the army with that id, or none.
    static const WarriorData* Built(const std::string& id) {
        // The lists are optionals that are empty before a fight is set up and after
        // AsyncPvpData::Clear, hence the test before the double dereference. Blue is searched
        // first. The result points into the warrior's own record, so look it up again after
        // another Open.
        for (const auto* list : {&AsyncPvpData::blueArmyWarriorList, &AsyncPvpData::redArmyWarriorList})
            if (*list)
                for (Warrior* w : **list)
                    if (w->getWarriorData().armyId == id) return &w->getWarriorData();
        return nullptr;
    }
    static std::vector<int32_t> Ais(const WarriorData& d) {
        std::vector<int32_t> ais;
        // A skill without AI info is given as 0, so a 0 in an expected list means that the skill
        // has no AI row attached.
        for (const auto& s : *d.warriorSkillList) ais.push_back(s->aiInfo ? s->aiInfo->no : 0);
        return ais;
    }
};

// Nearly every field gets a value of its own, such as 103 for attack and 104 for magic attack, so
// two fields swapped in the mapping fail the test. Keep the values distinct when adding a field.
TEST_F(ArenaSetUp, TheArmyRecordMapsFieldByFieldAndTheSoldierStepByLevel) {
    auto a = Record(kMainHeroId, 35000001, 1);
    a->setGroup(2);
    a->setDeployStatus(1);
    a->setHeroLv(41);
    a->setStarNum(4);
    a->setNAdvLevel(2);
    a->setHp(1001);
    a->setCurrHp(802);
    a->setAttack(103);
    a->setMagicAttack(104);
    a->setCrit(0.05f);
    a->setCritAvo(0.06f);
    a->setSkillCrit(0.07f);
    a->setSkillCritAvo(0.08f);
    a->setIgnorAttackAvo(9);
    a->setIgnorMagicAvo(10);
    a->setMiss(0.11f);
    a->setHit(0.12f);
    a->setMoveSpeed(3.5f);
    a->setHpBack(0.13f);
    a->setAttackSpeed(1.4f);
    a->setAttackDef(15);
    a->setMagicDef(16);
    a->setAttackRange(17);
    a->setLookRange(18.5f);
    a->setBulletSpeed(19);
    a->setAd(20);
    a->setCritMore(21);
    a->setCritLess(22);
    a->setSoldierHp(50);
    a->setBreakSoldierDef(0.23f);
    a->setReduceDamage(24);
    a->setImmunityDamage(0.25f);
    a->setSoldierLevel(20);
    a->setEquipNoStr("7,8");
    // Fields the set-up does not read carry values that must not show.
    a->setForce(999);
    a->setCutCD(0.9f);
    a->setEMiliType(9);
    // A reply with only a blue side is enough to build a fight, which keeps the record list down
    // to the one army under test.
    Store(2, "", {Side(0, "me", {a})});
    ASSERT_NE(Open(2, ""), nullptr);
    const auto& records = FightData::Instance().getBlueWarriorDataList();
    ASSERT_EQ(records.size(), 1u);
    const WarriorData& d = records[0];
    // Supplies the constructor's values for comparison, so the checks on unread fields hold
    // whatever those defaults are.
    const WarriorData fresh;
    EXPECT_EQ(d.armyId, "101");
    EXPECT_EQ(d.group, 2);
    EXPECT_EQ(d.deployStatus, 1);
    EXPECT_EQ(d.heroLevel, 41);
    EXPECT_EQ(d.heroStar, 4);
    EXPECT_EQ(d.awakeLevel, 2);
    // The record carries only the grade, set by setNAdvLevel. The quality is looked up from it, so
    // grade 2 here gives quality 3.
    EXPECT_EQ(d.heroQuality, 3);  // grade 2's cost row "蓝色"
    EXPECT_FLOAT_EQ(d.hp, 1001);
    EXPECT_FLOAT_EQ(d.curHp, 802);
    EXPECT_FLOAT_EQ(d.attack, 103);
    EXPECT_FLOAT_EQ(d.magicAttack, 104);
    EXPECT_FLOAT_EQ(d.crit, 0.05f);
    EXPECT_FLOAT_EQ(d.critAvo, 0.06f);
    EXPECT_FLOAT_EQ(d.skillCrit, 0.07f);
    EXPECT_FLOAT_EQ(d.skillCritAvo, 0.08f);
    EXPECT_FLOAT_EQ(d.ignorAttackAvo, 9);
    EXPECT_FLOAT_EQ(d.ignorMagicAvo, 10);
    EXPECT_FLOAT_EQ(d.miss, 0.11f);
    EXPECT_FLOAT_EQ(d.hit, 0.12f);
    EXPECT_FLOAT_EQ(d.speed, 3.5f);
    EXPECT_FLOAT_EQ(d.hpBack, 0.13f);
    EXPECT_FLOAT_EQ(d.attackSpeed, 1.4f);
    EXPECT_FLOAT_EQ(d.defend, 15);
    EXPECT_FLOAT_EQ(d.magicDef, 16);
    EXPECT_FLOAT_EQ(d.attackRange, 17);
    EXPECT_FLOAT_EQ(d.lookRange, 18.5f);
    EXPECT_FLOAT_EQ(d.bulletSpeed, 19);
    EXPECT_FLOAT_EQ(d.ad, 20);
    EXPECT_EQ(d.critMore, 21);
    EXPECT_EQ(d.critLess, 22);
    // The record has a single soldier HP, which must fill both the current and the full value.
    EXPECT_FLOAT_EQ(d.curSoldierHp, 50);
    EXPECT_FLOAT_EQ(d.soldierHp, 50);
    EXPECT_FLOAT_EQ(d.breakSoldierDef, 0.23f);
    EXPECT_EQ(d.reduceDamage, 24);
    EXPECT_FLOAT_EQ(d.immunityDamage, 0.25f);
    EXPECT_EQ(d.soldierLevel, 20);
    EXPECT_EQ(d.soldierStep, 2);
    EXPECT_EQ(d.equipNoStr, "7,8");
    // From the hero row 35000001 (arm type 2), not from the record.
    EXPECT_EQ(d.heroNo, "35000001");
    EXPECT_EQ(d.miliType, static_cast<game::EMiliType>(2));
    EXPECT_EQ(d.sound, "1");  // the spearmen's WarriorSound row
    EXPECT_EQ(d.heroHead, "hero_icon_1");
    EXPECT_EQ(d.heroArt, "35000001");
    EXPECT_FLOAT_EQ(d.scale, 1.5f);
    EXPECT_FLOAT_EQ(d.modelHeight, 2.2f);
    EXPECT_FLOAT_EQ(d.modelRadius, 0.6f);
    EXPECT_EQ(d.attackEffect, "effect_attack_1");
    EXPECT_FLOAT_EQ(d.rotateSpeed, 180);
    EXPECT_EQ(d.currNum, 6);
    EXPECT_EQ(d.num, 6);
    EXPECT_EQ(d.soldierNo, "33100002");
    // Unread fields keep the constructor's values.
    EXPECT_FLOAT_EQ(d.cutCD, fresh.cutCD);
    EXPECT_EQ(d.isBoss, fresh.isBoss);
    EXPECT_EQ(d.npcNo, fresh.npcNo);

    struct Step {
        int16_t level;
        uint8_t step;
    } steps[] = {{19, 1}, {20, 2}, {50, 5}};
    // In these rows the step equals the whole tens of the soldier level: 19 gives 1, 20 gives 2
    // and 50 gives 5. The pair 19 and 20 pins the edge between two steps.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.level);
        auto b = Record(kMainHeroId, 35000001, 1);
        b->setSoldierLevel(s.level);
        // Each level needs a new reply and a new Open, since the step is worked out while the army
        // is built.
        Store(2, "", {Side(0, "me", {b})});
        ASSERT_NE(Open(2, ""), nullptr);
        ASSERT_EQ(FightData::Instance().getBlueWarriorDataList().size(), 1u);
        EXPECT_EQ(FightData::Instance().getBlueWarriorDataList()[0].soldierStep, s.step);
    }
}

TEST_F(ArenaSetUp, BothSidesAreNamedFlaggedAndGivenTheirSkills) {
    StoreTwoSides(2, "");
    ASSERT_NE(Open(2, ""), nullptr);
    EXPECT_FLOAT_EQ(FightData::Instance().get_Time(), 1800);
    ASSERT_TRUE(AsyncPvpData::blueArmyWarriorList && AsyncPvpData::redArmyWarriorList);
    EXPECT_EQ(AsyncPvpData::blueArmyWarriorList->size(), 3u);
    EXPECT_EQ(AsyncPvpData::redArmyWarriorList->size(), 3u);
    // The data list called blue takes the stored armies of both sides, three and three, and the
    // red list stays empty. The side has to be read from the record and not from the list it is
    // in.
    EXPECT_EQ(FightData::Instance().getBlueWarriorDataList().size(), 6u);  // red ones too
    EXPECT_TRUE(FightData::Instance().getRedWarriorDataList().empty());
    const auto& info = AsyncPvpData::get_armyInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->enemyHeroName, "敌将");
    EXPECT_EQ(info->herolv, 33);
    // The enemy's hero number stays 0 even though the red main hero has number 30000001. Only the
    // name and the level are filled in.
    EXPECT_EQ(info->enemyHeroNo, 0);

    const WarriorData* mine = Built("101");
    const WarriorData* redMain = Built("201");
    const WarriorData* redOther = Built("202");
    const WarriorData* blueOther = Built("102");
    ASSERT_TRUE(mine && redMain && redOther && blueOther);
    // Army 201 has the same hero number, 30000001, as army 101 but must not be main, so the flag
    // cannot come from the hero number alone.
    EXPECT_TRUE(mine->isMain);
    EXPECT_EQ(mine->armyName, kRoleName);
    EXPECT_EQ(mine->side, ESide::SIDE_Blue);
    // The player's main army keeps its AI numbers as stored. In the other armies 0 and 10001 both
    // become 40001 and other numbers stay, so 102 turns {0, 10001, 7} into {40001, 40001, 7} and
    // the red main hero turns {10001} into {40001}.
    EXPECT_EQ(Ais(*mine), (std::vector<int32_t>{0, 10001, 7}));
    EXPECT_FALSE(blueOther->isMain);
    // Only the leading army of a side takes a player's name: the role name for blue and the stored
    // side name for red. Armies 102 and 202 carry names that are nowhere in the stored reply.
    EXPECT_EQ(blueOther->armyName, "红脸将军");
    EXPECT_EQ(Ais(*blueOther), (std::vector<int32_t>{40001, 40001, 7}));
    EXPECT_TRUE(redMain->isUnderControl);
    EXPECT_FALSE(redMain->isMain);
    EXPECT_EQ(redMain->armyName, "敌将");
    EXPECT_EQ(redMain->side, ESide::SIDE_Red);
    EXPECT_EQ(Ais(*redMain), (std::vector<int32_t>{40001}));
    EXPECT_FALSE(redOther->isUnderControl);
    EXPECT_EQ(redOther->armyName, "偏将刀手");
    // Red faces (0, -90, 0) around redPos, blue (0, 90, 0) around bluePos.
    EXPECT_EQ(redMain->spawnRotation, Quaternion::Euler(0, -90, 0));
    EXPECT_EQ(mine->spawnRotation, Quaternion::Euler(0, 90, 0));
    // Index 3 is the first red army, because the three blue ones are added before it.
    EXPECT_EQ(FightData::Instance().getBlueWarriorDataList()[3].spawnPosition, Vector3(23, 0, 25.5f));
    EXPECT_EQ(FightData::Instance().getBlueWarriorDataList()[0].spawnPosition, Vector3(-17, 0, 25.5f));
    // The helper skills, once per side: blue has a group-2 army, red none.
    EXPECT_EQ(log_.Count("arena set-up: SIDE_Blue helper group 2"), 1u);
    EXPECT_EQ(log_.Count("arena set-up: SIDE_Red helper group 3"), 1u);
}

TEST_F(ArenaSetUp, PlacementFollowsTheFightType) {
    struct Case {
        int type;
        const char* mode;
        Vector3 blue0, red0;  // the first army of each side
        bool rotated;         // rotation from the side's facing
        Quaternion blueTurn, redTurn;
        bool revive;
        bool obstaclesHidden;
    } cases[] = {
        {2, "", {-17, 0, 25.5f}, {23, 0, 25.5f}, true, Quaternion::Euler(0, 90, 0), Quaternion::Euler(0, -90, 0), false, false},
        {8, "1,8", {-34, 0, -80.7f}, {-34, 0, -44.7f}, false, {}, {}, false, true},
        {8, "1,2", {-54, 0, -87}, {-62, 0, -14}, false, {}, {}, false, false},
        {8, "1,5", {0, 0, 0}, {0, 0, 0}, false, {}, {}, false, false},
        {11, "", {1.7f, 0, -141.41f}, {1.7f, 0, 145.81f}, false, Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 180, 0), true, false},
        {13, "", {1.7f, 0, -141.41f}, {1.7f, 0, 145.81f}, false, Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 180, 0), true, false},
    };
    // Type 2 turns the sides to face each other along x, and types 11 and 13 along z with revival
    // on. The type 8 rows expect a default-constructed rotation, and mode "1,5" also expects
    // positions at zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.mode);
        StoreTwoSides(c.type, c.mode);
        ASSERT_NE(Open(c.type, c.mode), nullptr);
        // The six heroes first; in 11 the lane row of the main hero's level (here the one of
        // levels 0 to 0) adds its blue towers and camp after them; 13 without a mode has none.
        const auto& records = FightData::Instance().getBlueWarriorDataList();
        // For type 11 that is 6 stored armies plus 3 lane records, so 9. The additions come last,
        // so indexes 0 and 3 remain the first army of each side for every row.
        ASSERT_EQ(records.size(), c.type == 11 ? 9u : 6u);
        const WarriorData& blue = records[0];
        const WarriorData& red = records[3];
        EXPECT_EQ(blue.spawnPosition, c.blue0);
        EXPECT_EQ(red.spawnPosition, c.red0);
        EXPECT_EQ(blue.spawnRotation, c.blueTurn);
        EXPECT_EQ(red.spawnRotation, c.redTurn);
        EXPECT_EQ(blue.isRevive, c.revive);
        EXPECT_EQ(red.isRevive, c.revive);
        // Only the scene of mode "1,8" is searched for these obstacles. Checking that obs_010 is
        // still active shows that the set-up hides the two named ones and not the whole group.
        if (c.type == 8 && std::string(c.mode) == "1,8") {
            engine::GameObject* obstacles = engine::GameObject::Find("Map/Obstacle");
            ASSERT_NE(obstacles, nullptr);
            EXPECT_FALSE(obstacles->transform()->Find("obs_008")->gameObject()->activeSelf());
            EXPECT_FALSE(obstacles->transform()->Find("obs_009")->gameObject()->activeSelf());
            EXPECT_TRUE(obstacles->transform()->Find("obs_010")->gameObject()->activeSelf());
        }
    }
    // The campaign's gate fight (type 6) places around the origin it passes, facing its way.
    Leave();
    ASSERT_NE(Enter(BattleState::PVE, 3, "zc_jingjichang"), nullptr);
    // The battle is entered as type 3 and switched to 6 before the call, since InitArmyData places
    // by the current fight type. The reply left from the last row is not built on entry: only the
    // two armies passed below are counted.
    FightData::Instance().set_type(static_cast<FightData::FightType>(6));
    AsyncPvpFight::InitArmyData(*Side(1, "gate", {Record(301, 35000001, 1), Record(302, 35000002, 2)}), ESide::SIDE_Red,
                               Vector3(5, 2, 5), Vector3(0, 45, 0));
    const auto& records = FightData::Instance().getBlueWarriorDataList();
    ASSERT_EQ(records.size(), 2u);
    // From the origin (5, 2, 5) the first army goes +3 in x and +3 in z, and the second -3 in x
    // and +3 in z. The height is set to 0 rather than taken from the origin. The facing of 45
    // degrees turns the army but not these offsets.
    EXPECT_EQ(records[0].spawnPosition, Vector3(8, 0, 8));
    EXPECT_EQ(records[1].spawnPosition, Vector3(2, 0, 8));
    EXPECT_EQ(records[1].spawnRotation, Quaternion::Euler(0, 45, 0));
    EXPECT_FALSE(records[1].isRevive);
}

TEST_F(ArenaSetUp, QualityComesFromTheGradeAndItsCostRow) {
    struct Case {
        int32_t heroNo;
        int32_t grade;
        int32_t quality;
    } cases[] = {{30000003, 1, 2}, {30000003, 9, 0}, {30000003, 7, WarriorData().heroQuality}};
    // Grade 1 gives quality 2. Grade 9 gives 0, while grade 7 leaves the value the constructor
    // set, so the expected number there is read from a new WarriorData.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        auto a = Record(kMainHeroId, c.heroNo, 1);
        a->setNAdvLevel(c.grade);
        Store(2, "", {Side(0, "me", {a})});
        ASSERT_NE(Open(2, ""), nullptr);
        ASSERT_EQ(FightData::Instance().getBlueWarriorDataList().size(), 1u);
        EXPECT_EQ(FightData::Instance().getBlueWarriorDataList()[0].heroQuality, c.quality);
    }
}

TEST_F(ArenaSetUp, TheReportLeavesOutNpcsAndScryedArmiesAndWinsOnlyOnABlueWin) {
    // The same fight is reported twice, once with all reds dead and once undecided. The army
    // entries must agree, and only the winning side and the win flag may differ.
    for (const bool blueWins : {true, false}) {
        SCOPED_TRACE(blueWins);
        StoreTwoSides(2, "");
        FightMain* root = Open(2, "");
        ASSERT_NE(root, nullptr);
        game::BattleWarriors& registry = root->getBattleWarriors();
        // Marks army 202 as scryed, which must keep it out of the report although it still stands
        // on the red side.
        AsyncPvpData::redArmyWarriorList->at(1)->isScryed = true;
        // This is a copy, so giving it an NPC id leaves army 203 as it was. The copy is loaded as
        // a further red army to be left out.
        WarriorData npc = AsyncPvpData::redArmyWarriorList->at(2)->getWarriorData();
        npc.armyId = "NPC_3";
        registry.loadWarriors(npc, Vector3(0, 0, 0), Quaternion(), true);
        AsyncPvpData::blueArmyWarriorList->at(0)->set_CurrHp(640);
        // The registry's red list is used and not AsyncPvpData's, because the added NPC is only in
        // the registry. With one red army left alive the fight would still be undecided.
        if (blueWins)
            for (Warrior* red : registry.getRedWarriorList()) red->getTroops()->SetDeath();
        // Drops any message held from before, so the one read back below can only be the report.
        game::Client::CancelReSendMessage();
        AsyncPvpFight::RequestServerFightEnd();
        auto kept = game::Client::get_reSendMessage();
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->getHead()->getProtocolId(), 0xAA09);
        auto req = std::dynamic_pointer_cast<game::FightEndReq>(kept->getBody());
        ASSERT_NE(req, nullptr);
        // Three blue and three red armies plus the NPC make seven. Without the scryed one and the
        // NPC, five are reported.
        EXPECT_EQ(req->getFightArmyNum(), 5);
        ASSERT_EQ(req->getArmyFightingInfos().size(), 5u);
        const auto& first = req->getArmyFightingInfos()[0];
        // The entry does not carry the army's id: army 101 is reported with id 0 and an empty NPC
        // number. An entry is known only by its position and side.
        EXPECT_EQ(first->getId(), 0);
        EXPECT_EQ(first->getNPCno(), "");
        EXPECT_EQ(first->getSideId(), 0);
        EXPECT_FLOAT_EQ(first->getCurrentHp(), 640);
        // The MP field is filled with the current HP, so both show the 640 set above.
        EXPECT_FLOAT_EQ(first->getCurrentMp(), 640);
        EXPECT_FLOAT_EQ(first->getHurtOutPut(), 0);
        // Index 3 is the first red entry after the three blue ones. Its side is 1, not the 2
        // stored in the reply.
        EXPECT_EQ(req->getArmyFightingInfos()[3]->getSideId(), 1);
        EXPECT_EQ(req->getFightId(), 9001);
        EXPECT_EQ(req->getFightServerId(), 1);
        EXPECT_EQ(req->getRt(), 1);
        // There are only two outcomes here: 0 for a blue win and 1 for anything else, including a
        // fight that nobody has won yet.
        EXPECT_EQ(req->getWinSide(), blueWins ? 0 : 1);
        EXPECT_EQ(req->getReserve(), "");
        EXPECT_EQ(req->getKillNPCId(), -1);
        EXPECT_EQ(req->getFightTime(), 0);
        EXPECT_EQ(req->getThreeKill(), 0);
        EXPECT_EQ(req->getKillNum(), 0);
        // The same outcome is kept locally in the army info, so it can be read without an answer
        // from the server.
        EXPECT_EQ(AsyncPvpData::get_armyInfo()->win, blueWins);
    }
    // Only table NPCs left: an empty report.
    Store(2, "", {});
    FightMain* root = Open(2, "");
    ASSERT_NE(root, nullptr);
    // With no sides stored, this NPC is the only army in the battle. The report must still be
    // made, with a count of 0 and an empty list.
    Army("red NPC_1 2 6 33100002");
    game::Client::CancelReSendMessage();
    AsyncPvpFight::RequestServerFightEnd();
    auto kept = game::Client::get_reSendMessage();
    ASSERT_NE(kept, nullptr);
    auto req = std::dynamic_pointer_cast<game::FightEndReq>(kept->getBody());
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->getFightArmyNum(), 0);
    EXPECT_TRUE(req->getArmyFightingInfos().empty());
}

// The mutual-attack stage 10108 (battle type 8): its Duigong row's type-5 point names the group
// 50000031 of two NPCs, who join the red side as revivable armies at the enemy heroes' spawn,
// facing (0, 180, 0), whatever place their group rows give.
TEST_F(ArenaSetUp, TheMutualStagesNpcHeroesJoinTheRedSideAtTheEnemySpawn) {
    // Checks the stage row first, so a change in the shipped tables fails here and not in the army
    // counts below.
    const game::PassInfo* stage = game::XmlFile::Instance().GetPassInfo(1, 1, 10108);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->battleType, 8);
    // The stored mode text names the stage: "1,1,10108" is the row looked up above by 1, 1 and
    // 10108.
    StoreTwoSides(13, "1,1,10108");
    ASSERT_NE(Open(13, ""), nullptr);
    ASSERT_EQ(AsyncPvpData::blueArmyWarriorList->size(), 3u);
    ASSERT_EQ(AsyncPvpData::redArmyWarriorList->size(), 5u);
    // The NPC heroes' records come first; the lane's red towers and camp follow them.
    const auto& reds = FightData::Instance().getRedWarriorDataList();
    // The red data list holds only what the stage adds, 2 NPC heroes and 3 lane records. The three
    // stored red armies are in the blue data list, which is why that one has 6 + 3 entries at the
    // end.
    ASSERT_EQ(reds.size(), 2u + 3u);
    // Indexes 0 to 2 are the stored red armies, so the NPC heroes are at 3 and 4. In the red data
    // list the same two come first, hence k - 3.
    for (size_t k = 3; k < 5; ++k) {
        SCOPED_TRACE(k);
        const WarriorData& d = AsyncPvpData::redArmyWarriorList->at(k)->getWarriorData();
        EXPECT_EQ(d.side, ESide::SIDE_Red);
        EXPECT_EQ(d.spawnPosition, game::AttackMutualManager::ENEMY_HERO_SPAWNPOSITION);
        EXPECT_EQ(d.spawnRotation, Quaternion::Euler(0, 180, 0));
        EXPECT_TRUE(d.isRevive);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. The prefix matters because armies with such ids are left out of the end report.
        EXPECT_EQ(d.armyId.rfind("NPC_", 0), 0u) << d.armyId;
        EXPECT_EQ(reds[k - 3].spawnPosition, game::AttackMutualManager::ENEMY_HERO_SPAWNPOSITION);
    }
    EXPECT_EQ(AsyncPvpData::redArmyWarriorList->at(3)->getWarriorData().npcNo, "40000031");
    EXPECT_EQ(AsyncPvpData::redArmyWarriorList->at(4)->getWarriorData().npcNo, "40000032");
    EXPECT_EQ(log_.Count("mutual-attack stage: 2 NPC heroes of \"50000031\" built"), 1u);
    EXPECT_EQ(FightData::Instance().getBlueWarriorDataList().size(), 6u + 3u)
        << "every army record, red or blue, and the lane's blue towers and camp";
}

// The report as the game server receives it, written by hand: an undecided fight (BR_None) is
// reported as lost (win side 1); the scryed army and "NPC_3" are left out; and after a
// reconnection the held report goes out again byte for byte.
TEST_F(ArenaSetUp, TheReportAtTheGamePeerIsLostWhenUndecidedAndSentAgainAfterAReconnection) {
    // The message configuration is emptied and loaded again, so the report is not encoded with
    // settings left by another test.
    game::NetMessageConfig::getInstance().Reset();
    ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
    // The encryption type is set before connecting, and the received bytes are compared directly
    // with the ones written out below.
    game::Client::GameSocket().setCryptoType(0);
    // The role id 7 ends up in the message head and must match the one given to ClientHead. The
    // plus sign turns the lambda into a plain function pointer.
    game::Client::SetRoleIdSource(+[] { return 7; });
    // A guard object is used because a failed ASSERT returns at once, and the connection must be
    // reset then too. It is declared before the peer, so it is destroyed after it.
    struct Reset {
        ~Reset() { game::testing::ResetGameConnection(); }
    } reset;
    peers::GamePeer peer;
    // The world is stepped while waiting, so the game's frames go on running until the connection
    // is up.
    ASSERT_TRUE(game::testing::ConnectToPeer(game::Client::GameSocket(), peer.port(), [this] { world_.Step(); }));
    ASSERT_TRUE(peer.WaitForClient(5s));
    StoreTwoSides(2, "");
    FightMain* root = Open(2, "");
    ASSERT_NE(root, nullptr);
    AsyncPvpData::redArmyWarriorList->at(1)->isScryed = true;
    WarriorData npc = AsyncPvpData::redArmyWarriorList->at(2)->getWarriorData();
    npc.armyId = "NPC_3";
    root->getBattleWarriors().loadWarriors(npc, Vector3(0, 0, 0), Quaternion(), true);
    AsyncPvpData::blueArmyWarriorList->at(0)->set_CurrHp(640);
    game::Client::CancelReSendMessage();
    AsyncPvpFight::RequestServerFightEnd();
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xAA09));
    pvetest::Wire body;
    // The rows that follow repeat the set-up in order: blue with 640, 1000 and 1000, then the two
    // reds that remain. Each row writes its HP twice, for the HP and the MP field.
    body.i32(5);  // fightArmyNum: three blue, two red
    // id 0, NPCno "", NPCtype 0, side, current HP twice, output 0
    for (const auto& [side, hp] : std::vector<std::pair<uint8_t, float>>{{0, 640}, {0, 1000}, {0, 1000}, {1, 1000}, {1, 1000}})
        body.raw({0, 0, 0, 0, 0, 0, 0, 0}).raw({0, 0}).u8(0).u8(side).f32(hp).f32(hp).f32(0);
    // Numbers go out with the high byte first: 0x2329 is 35 * 256 + 41 = 9001.
    body.raw({0, 0, 0, 0, 0, 0, 0x23, 0x29})  // fightId 9001
        .raw({0, 0, 0, 1})                      // fightServerId
        .u8(1)                                  // rt
        .u8(1)                                  // winSide: undecided is not a blue win
        .raw({0, 0})                            // reserve ""
        .raw({0xFF, 0xFF})                      // killNpcId -1
        .raw({0, 0, 0, 0, 0, 0, 0, 0})          // threeKill, killNum
        .raw({0, 0})                            // fightTime
        .raw({0, 0, 0, 0});                     // dropCount
    // The head is part of the comparison, so the repeated report must also carry the same role id
    // and protocol id.
    const pvetest::Bytes expected = pvetest::Cat({pvetest::ClientHead(7, 0xAA09), body.b});
    // The peer receives other messages too, such as 0xFFFA after the reconnection, so only the
    // reports are picked out. The payloads are copied anew at each call, which lets the same
    // lambda serve before and after the drop.
    auto reports = [&peer] {
        std::vector<pvetest::Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == 0xAA09) out.push_back(r.payload);
        return out;
    };
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0], expected);
    EXPECT_FALSE(AsyncPvpData::get_armyInfo()->win);

    peer.Drop();
    // The client notices the dropped connection only some time later, so frames are run until the
    // socket reports its error. Reconnecting before that would not test a lost connection.
    ASSERT_TRUE(game::testing::RunFramesUntil([] { return game::Client::GameSocket()._hasError.load(); },
                                              [this] { world_.Step(); }));
    // The test puts the socket in its reconnecting state by hand and then calls ReConnect itself.
    game::Client::GameSocket()._isTryConnecting = true;
    game::Client::ReConnect("127.0.0.1", peer.port());
    // Waits for the message that the client sends on the new connection before asking for the
    // report again.
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xFFFA));
    game::Client::ReSend();
    // The count takes in the report from before the drop, so 2 means that exactly one more has to
    // arrive.
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xAA09));
    ASSERT_EQ(reports().size(), 2u);
    EXPECT_EQ(reports()[1], expected);
}

TEST_F(ArenaSetUp, BadInputIsLeftOutAndLogged) {
    // A hero the table does not know: built from its record on the defaults.
    Store(2, "", {Side(0, "me", {Record(kMainHeroId, 30000001, 1), Record(105, 39999999, 2)})});
    ASSERT_NE(Open(2, ""), nullptr);
    EXPECT_EQ(AsyncPvpData::blueArmyWarriorList->size(), 2u);  // on the defaults
    EXPECT_EQ(log_.Count("battle: no Hero row 39999999; its army fights on the defaults"), 1u);
    // A short mode text for type 8: no place set, logged.
    StoreTwoSides(8, "1");
    ASSERT_NE(Open(8, "1"), nullptr);
    EXPECT_EQ(FightData::Instance().getBlueWarriorDataList()[0].spawnPosition, Vector3(0, 0, 0));
    EXPECT_EQ(log_.Count("arena set-up: mode text \"1\" has no second number"), 1u);
    // Without the main hero record no army is the main one, logged once.
    game::HeroData::Instance().Clear();
    // Empties the log so the count below covers just the fight opened next.
    log_.Clear();
    StoreTwoSides(2, "");
    ASSERT_NE(Open(2, ""), nullptr);
    EXPECT_FALSE(Built("101")->isMain);
    EXPECT_EQ(log_.Count("arena set-up: no main hero record"), 1u);
    // A type-13 fight whose stage the tables do not know builds no NPC heroes.
    StoreTwoSides(13, "9,9,9");
    ASSERT_NE(Open(13, ""), nullptr);
    EXPECT_EQ(AsyncPvpData::redArmyWarriorList->size(), 3u);
    EXPECT_EQ(log_.Count("mutual-attack stage: no stage row \"9,9,9\", no NPC heroes"), 1u);
    // Three numbers are needed to name a stage. "1,2" has two and is logged differently from
    // "9,9,9", which is complete but matches no row.
    StoreTwoSides(13, "1,2");
    ASSERT_NE(Open(13, ""), nullptr);
    EXPECT_EQ(log_.Count("mutual-attack stage: mode text \"1,2\" names no stage"), 1u);
    // A stage without a Duigong row, a row without a type-5 point, a point naming no group: each
    // logged, no NPC heroes, the two sides built as ever.
    game::OppositeFightInfo noPoint;
    noPoint.no = 10106;
    // The third value is the point's type. This row names a group that does exist, 50000031, so
    // the wrong type is the only reason why no NPC heroes come. The row below turns this round,
    // with type 5 and an unknown group.
    noPoint.pointInfoList.push_back({1, "50000031", 1, 0});
    game::XmlFile::Instance().AddOppositeFightInfo(noPoint);
    game::OppositeFightInfo noGroup;
    noGroup.no = 10105;
    noGroup.pointInfoList.push_back({1, "59999999", 5, 0});
    game::XmlFile::Instance().AddOppositeFightInfo(noGroup);
    struct Case {
        const char* mode;
        const char* logged;
    };
    // The cases follow the lookup step by step: the Duigong row, its type-5 point, then the
    // monster group. Rows 10106 and 10105 were added above, while 10107 must stay absent from the
    // tables for the first case to hold.
    for (const Case& c : {Case{"1,1,10107", "mutual-attack stage: no Duigong row 10107, no NPC heroes"},
                          Case{"1,1,10106", "mutual-attack stage: Duigong row 10106 has no type-5 point, no NPC heroes"},
                          Case{"1,1,10105", "mutual-attack stage: no monster group \"59999999\", no NPC heroes"}}) {
        SCOPED_TRACE(c.mode);
        StoreTwoSides(13, c.mode);
        ASSERT_NE(Open(13, ""), nullptr);
        // Three red armies are the stored ones alone. A stage that resolves fully, as 10108 does,
        // gives five.
        EXPECT_EQ(AsyncPvpData::redArmyWarriorList->size(), 3u);
        EXPECT_EQ(log_.Count(c.logged), 1u);
    }
}

TEST_F(ArenaSetUp, ClearDropsTheFightButNotItsEnd) {
    StoreTwoSides(2, "");
    ASSERT_NE(Open(2, ""), nullptr);
    // Set by hand, as the fight has not really ended. The point is that Clear resets the rest of
    // the fight's data and leaves this flag alone.
    AsyncPvpData::IsFightEnd = true;
    AsyncPvpData::Clear();
    EXPECT_EQ(AsyncPvpData::get_AsyncPvpFightData(), nullptr);
    EXPECT_EQ(AsyncPvpData::get_armyInfo(), nullptr);
    EXPECT_FALSE(AsyncPvpData::blueArmyWarriorList.has_value());
    EXPECT_FALSE(AsyncPvpData::redArmyWarriorList.has_value());
    EXPECT_TRUE(AsyncPvpData::IsFightEnd);
    // Since Clear does not touch the flag, TearDown will not reset it either. Left true, it would
    // reach the next test.
    AsyncPvpData::IsFightEnd = false;
}

}  // namespace

}  // namespace arena_set_up_test
