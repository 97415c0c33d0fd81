// A real-time battle built from the fight server's set-up, decoded from hand-laid bytes: both
// players' armies with their owners, names and skills, and the helper group in use.
#include <memory>

#include "BattleSceneFixture.h"
#include "protocol/fight/NetworkTransformInterpolation.h"
#include "features/pvp/AttackMutualPvpManager.h"
#include "model/HeroData.h"
#include "net/records/FightDeployRecords.h"
#include "net/records/HeroRecords.h"
#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/NetMessageConfig.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "net/records/FightServerRecords.h"

namespace real_time_set_up_test {

namespace {

using namespace battletest;
using game::BattleWarriors;
using game::ESide;
using pvetest::Wire;

// The two role ids tell the sides apart: SetUp stores 501 in RoleData's PvpRoleId, so the player
// written with it becomes the local one and 502 the remote one.
constexpr int32_t kLocal = 501;
constexpr int32_t kRival = 502;
constexpr int32_t kWarlord = 35000001;  // map: 31000101 (AI 0), 31000103 (order 2, AI 6001)
constexpr int32_t kAdviser = 35000002;  // map: 31000201 (order 1, AI 0)

// One skill row of an army record. The owner can differ from the army that carries the row: {1002,
// 31000201, 1, 5} on army 1001 is a skill lent to it by helper 1002.
struct SkillSpec {
    int32_t owner, skillNo, level;
    uint8_t position;
};

// One WarriorDataVo in wire order.
void Army(Wire& w, int32_t objId, bool main, int32_t heroNo, uint8_t group, uint8_t deploy,
          std::initializer_list<SkillSpec> skills, int32_t currentHp = 4000, float sx = -1) {
    // The calls follow the record's layout field by field. A value written with another width
    // would shift what comes after it, so a change here has to go together with the decoder's
    // field order.
    w.i32(objId).u8(main ? 1 : 0).u8(0).i32(heroNo).u8(group).u8(deploy);
    w.i32(30).i32(2).i32(1).i32(25);  // heroLevel, heroStar, heroQuality, emilitLevel
    w.i32(800).i32(700).i32(90);      // soldierHP, soldierCurHP, ad
    w.f32(120).f32(60).f32(3.5f);     // attack, defend, speed
    w.i32(5000).i32(currentHp);       // hp, currentHp
    // A negative sx means "take the default place": x 4 for a main army, 6 for a helper. The row
    // comes from the id, so 1001 stands at (4, 4) and 2002 at (6, 16), which keeps the two players
    // apart without giving coordinates.
    w.f32(sx >= 0 ? sx : main ? 4.0f : 6.0f).f32(objId > 2000 ? 16.0f : 4.0f).f32(90);  // sx, sz, ry
    w.f32(3).f32(9).f32(1.2f).f32(20).f32(180);  // attackRange, lookRange, attackSpeed, bulletSpeed, rotateSpeed
    // A list goes out as its count and then its rows, so an army without skills is a single zero
    // here.
    w.i32(static_cast<int32_t>(skills.size()));
    for (const SkillSpec& s : skills) w.i32(s.owner).i32(s.skillNo).i32(s.level).u8(s.position);
    w.str("");
}

// The full first message. The local armies are written as 1003, 1001, 1002 with deploy values 4,
// 1, 2, so the wire order differs from the deployment order and a test can see the sorting. The
// two players also use different helper groups, 2 and 3, to show whose group is taken.
pvetest::Bytes SetUpBytes() {
    Wire w;
    w.u8(1).i32(300).i32(0).str("");  // battleType 1, gameTime, morale, npcGwNo
    w.i32(2);                         // players
    w.i32(kLocal).str("Hero").u8(1).i32(0).u8(0).u8(2).i32(3);  // side 0, group 2 in use, 3 armies
    Army(w, 1003, false, kWarlord, 3, 4, {{1003, 31000103, 2, 2}, {1003, 31000101, 1, 7}});
    // The main army carries its own skill at position 1 and two lent ones: position 5 from army
    // 1002 (group 2) and position 6 from army 1003 (group 3). These become slots 0, 1 and 2 of the
    // skill list that the group tests look at.
    Army(w, 1001, true, kWarlord, 0, 1, {{1001, 31000101, 3, 1}, {1002, 31000201, 1, 5}, {1003, 31000103, 1, 6}});
    Army(w, 1002, false, kAdviser, 2, 2, {{1002, 31000201, 1, 1}});
    w.i32(kRival).str("Rival").u8(1).i32(0).u8(1).u8(3).i32(3);  // side 1, 3 armies
    Army(w, 2001, true, kAdviser, 0, 1, {});
    Army(w, 2002, false, kWarlord, 2, 2, {{2002, 31000103, 1, 2}});
    Army(w, 2003, false, kAdviser, 3, 4, {});
    // The three counts are part of the message even when nothing follows them; leaving them out
    // would end the bytes too early for the decoder.
    w.i32(0).i32(0).i32(0);  // buildings, scene NPCs, items
    return w.b;
}

// An army in a snapshot, with defaults so that a test names just what matters to it: {1003} is a
// helper of the warlord with 4000 HP at its default place.
struct Row {
    int32_t objId;
    int32_t heroNo = kWarlord;
    int32_t currentHp = 4000;
    float sx = -1;
    bool main = false;
};

// A snapshot: the two players with the armies listed (no skills).
// The field part of a set-up: buildings (objId, hp, currentHp, group, side, index), scene NPCs
// (objId, side, npcNo, sx, sz, ry, hp, currentHp) and items.
struct Building {
    int32_t objId;
    const char* group;
    int32_t index;
    // Below the fixed maximum of 20000 that Field writes, so current and full HP cannot be
    // mistaken for each other. A test passes 0 for a building that has been destroyed.
    int32_t currentHp = 15000;
};
struct SceneNpc {
    int32_t objId;
    int32_t npcNo;
};
// Buildings and NPCs are written with side 1, so they stand with the rival. Just the ids, groups,
// indexes and current building HP vary; the NPC's place (12, 14) and its 2500 of 3000 HP are the
// same in each row, and the tests compare against these numbers.
void Field(Wire& w, const std::vector<Building>& buildings, const std::vector<SceneNpc>& npcs,
           const std::vector<int32_t>& items = {8001}) {
    w.i32(static_cast<int32_t>(buildings.size()));
    for (const Building& b : buildings) w.i32(b.objId).i32(20000).i32(b.currentHp).str(b.group).u8(1).i32(b.index);
    w.i32(static_cast<int32_t>(npcs.size()));
    for (const SceneNpc& n : npcs) w.i32(n.objId).u8(1).i32(n.npcNo).f32(12).f32(14).f32(90).i32(3000).i32(2500);
    w.i32(static_cast<int32_t>(items.size()));
    // The last three floats are the item's place: x 1.5, y 0, z 2.75.
    for (int32_t id : items) w.i32(id).u8(0).i32(61001).str("effect_buff_jiaxue").f32(1.5f).f32(0).f32(2.75f);
}

// Set-up and reconnect snapshot share one message type, so these bytes serve both for entering a
// battle and for ReConnectOnPvpHandler. The armies have no skills and all belong to group 2, which
// lets a test notice when an existing army wrongly takes over more than HP and place. Without an
// item argument the field still holds item 8001.
pvetest::Bytes SnapshotBytes(const std::vector<Row>& local, const std::vector<Row>& rival,
                             const std::vector<Building>& buildings = {}, const std::vector<SceneNpc>& npcs = {},
                             const std::vector<int32_t>& items = {8001}) {
    Wire w;
    w.u8(1).i32(300).i32(0).str("").i32(2);
    for (int p = 0; p < 2; ++p) {
        const auto& rows = p == 0 ? local : rival;
        // The player's index doubles as the side: the first list is side 0 under the local id, the
        // second side 1 under the rival's. Both have group 2 in use.
        w.i32(p == 0 ? kLocal : kRival).str(p == 0 ? "Hero" : "Rival").u8(1).i32(0).u8(p).u8(2);
        w.i32(static_cast<int32_t>(rows.size()));
        for (const Row& r : rows) Army(w, r.objId, r.main, r.heroNo, 2, 2, {}, r.currentHp, r.sx);
    }
    Field(w, buildings, npcs, items);
    return w.b;
}

// Runs a battle from hand-laid bytes: a test decodes them, stores the result in RoleData, and then
// calls Enter, which builds the armies from the stored message. The message therefore has to be in
// place before Enter. Later snapshots skip RoleData and go straight to the registry's reconnect
// handler.
class RealTimeSetUp : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        // The root is set before the configuration and the tables are loaded, so that those loads
        // find the client's own resources.
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        game::NetMessageConfig::getInstance().Reset();
        // A failed ASSERT in SetUp makes GoogleTest skip the test body but still run TearDown, so
        // a table that did not load shows up here and not as a puzzling missing army later.
        ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadHeroInfo());
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadHeroSkillInfo());
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadArmsDifference());
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadNewNpcInfo());
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadNpcPower());
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadMonsterInfo());
        // Has to match the first player's id in the bytes. It decides which armies count as the
        // local player's, and with that the selected army, the main flag and the helper group.
        game::RoleData::Instance().PvpRoleId = kLocal;
        game::RoleData::Instance().isFightReconnect = true;  // no fight server here
        // The manager lives on between tests, so items placed by an earlier battle would otherwise
        // be counted in SceneItemList.
        game::AttackMutualPvpManager::Clear();
    }
    void TearDown() override {
        // RoleData is a singleton and would hand this test's message to the next battle.
        // ABuildingWithoutASelectedArmyTakesNoOwner, for one, enters without storing a message of
        // its own.
        game::RoleData::Instance().set_RolePvpCreateBattleData(nullptr);
        game::RoleData::Instance().PvpRoleId = 0;
        game::NetMessageConfig::getInstance().Reset();
        BattleScene::TearDown();
    }
    // Turns the bytes into the record through the client's own message decoder, looked up by
    // server name and by the message id as a decimal string: 0xFC12 becomes "64530".
    static std::shared_ptr<game::CreateBattleDataResp> Decode(const pvetest::Bytes& bytes) {
        auto r = std::make_shared<game::CreateBattleDataResp>();
        game::MessageCode code("PVPServer");
        game::ByteReader in(bytes);
        code.getMessageBody(in, std::to_string(0xFC12), *r);
        // Nothing may be left over: extra bytes mean the helpers above wrote a longer layout than
        // the decoder reads. It is an EXPECT because a GoogleTest ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_EQ(in.Remaining(), 0u);
        return r;
    }
};

TEST_F(RealTimeSetUp, BothPlayersStandWithTheirOwnersNamesSkillsAndTheGroupInUse) {
    game::RoleData::Instance().set_RolePvpCreateBattleData(Decode(SetUpBytes()));
    FightMain* root = Enter(BattleState::PVP, 9);
    ASSERT_NE(root, nullptr);
    game::BattleWarriors& registry = root->getBattleWarriors();
    // The sizes are asserted first, because the lines below dereference armies looked up by id and
    // would crash if one had not been built.
    ASSERT_EQ(registry.getBlueWarriorList().size(), 3u);
    ASSERT_EQ(registry.getRedWarriorList().size(), 3u);
    // Each player's armies in deployment order.
    std::vector<std::string> blueIds, redIds;
    for (Warrior* w : registry.getBlueWarriorList()) blueIds.push_back(w->getWarriorData().armyId);
    for (Warrior* w : registry.getRedWarriorList()) redIds.push_back(w->getWarriorData().armyId);
    // Sorted by the deploy values 1, 2, 4, not by arrival, which was 1003, 1001, 1002.
    EXPECT_EQ(blueIds, (std::vector<std::string>{"1001", "1002", "1003"}));
    EXPECT_EQ(redIds, (std::vector<std::string>{"2001", "2002", "2003"}));

    Warrior* main = registry.GetWarriorById("1001");
    ASSERT_EQ(registry.get_SelectedWarrior(), main);
    const WarriorData& m = main->getWarriorData();
    EXPECT_TRUE(m.isMain);
    EXPECT_EQ(m.armyName, "Hero");
    EXPECT_EQ(m.userId, kLocal);
    EXPECT_EQ(m.miliType, game::EMiliType::MT_QiangBing);  // hero Type 2
    EXPECT_EQ(m.soldierNo, "33100002");
    EXPECT_EQ(m.num, 6);
    EXPECT_EQ(m.soldierStep, 2);  // soldier level 25
    EXPECT_FLOAT_EQ(m.hp, 5000);
    EXPECT_FLOAT_EQ(m.curHp, 4000);
    EXPECT_FLOAT_EQ(m.spawnPosition.x, 4);
    EXPECT_EQ(registry.get_MainWarriorSide(), ESide::SIDE_Blue);
    // The local player's record says 2 and the rival's says 3, so this also proves that the
    // rival's record, read second, does not overwrite the choice.
    EXPECT_EQ(game::RoleData::Instance().CurrentPvpSelectWarriorGroup, 2);
    const WarriorData& helper = registry.GetWarriorById("1002")->getWarriorData();
    EXPECT_FALSE(helper.isMain);
    // A helper goes by its hero's name; just the player's main army is shown under the player name
    // "Hero".
    EXPECT_EQ(helper.armyName, "羽扇军师");

    const WarriorData& rival = registry.GetWarriorById("2001")->getWarriorData();
    // Army 2001 has the main flag set on the wire too. For a remote player it ends up in
    // isUnderControl, while isMain stays reserved for the army this client steers.
    EXPECT_TRUE(rival.isUnderControl);
    EXPECT_FALSE(rival.isMain);
    EXPECT_EQ(rival.armyName, "Rival");
    EXPECT_EQ(rival.userId, kRival);
    EXPECT_EQ(rival.side, ESide::SIDE_Red);

    // Table AI for the local helpers only, never at position 7.
    const auto& warlordSkills = *registry.GetWarriorById("1003")->getWarriorData().warriorSkillList;
    ASSERT_EQ(warlordSkills.size(), 2u);
    ASSERT_NE(warlordSkills[0]->aiInfo, nullptr);
    EXPECT_EQ(warlordSkills[0]->aiInfo->no, 6001);
    EXPECT_EQ(warlordSkills[0]->order, 2);
    EXPECT_EQ(warlordSkills[1]->aiInfo, nullptr);
    const auto& rivalSkills = *registry.GetWarriorById("2002")->getWarriorData().warriorSkillList;
    ASSERT_EQ(rivalSkills.size(), 1u);
    // The same skill 31000103 that got AI 6001 and order 2 on army 1003 stays without both on the
    // rival's army, so this client makes no choices for it.
    EXPECT_EQ(rivalSkills[0]->aiInfo, nullptr);
    EXPECT_EQ(rivalSkills[0]->order, 0);

    // Group 2 in use: army 1002's lent skill shows, army 1003's (group 3) rests.
    const auto& slots = *m.warriorSkillList;
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_FALSE(slots[1]->disable);
    EXPECT_FALSE(slots[1]->inBackStage);
    EXPECT_TRUE(slots[2]->disable);
    EXPECT_TRUE(slots[2]->inBackStage);
    // FightData keeps its own lists of army data beside the registry's lists of warriors, and the
    // two have to agree in size.
    EXPECT_EQ(FightData::Instance().getBlueWarriorDataList().size(), 3u);
    EXPECT_EQ(FightData::Instance().getRedWarriorDataList().size(), 3u);
}

TEST_F(RealTimeSetUp, SwitchingToAGroupWhoseHeroIsDeadShowsItsSkillThenDisablesIt) {
    game::RoleData::Instance().set_RolePvpCreateBattleData(Decode(SetUpBytes()));
    FightMain* root = Enter(BattleState::PVP, 9);
    ASSERT_NE(root, nullptr);
    game::BattleWarriors& registry = root->getBattleWarriors();
    // Killed before the handlers are attached, so whatever its death announces does not end up in
    // the recorded events.
    registry.GetWarriorById("1003")->getTroops()->SetDeath();
    std::vector<std::string> events;
    int token = 0;
    // Both handlers write to the same vector, which makes the order between the two kinds of event
    // visible.
    game::MessageDispatcher::ChangeSkillIcon onIcon(&token, [&](game::WarriorSkill* s) {
        events.push_back("icon " + std::to_string(s->skillNo));
    });
    game::MessageDispatcher::DisableSkill onDisable(&token, [&](Warrior*, int32_t skillNo) {
        events.push_back("disable " + std::to_string(skillNo));
    });
    game::MessageDispatcher::Instance().m_changeSkillIcon += onIcon;
    game::MessageDispatcher::Instance().m_kDisableSkill += onDisable;
    root->StartUsingHelperSkill(3);
    // The handlers capture local variables by reference, so they must be detached before the test
    // returns; a later event would otherwise write to a vector that no longer exists.
    game::MessageDispatcher::Instance().m_changeSkillIcon -= onIcon;
    game::MessageDispatcher::Instance().m_kDisableSkill -= onDisable;
    // The icon comes before the disabling. Putting the skill of group 2 to rest raises neither
    // event, so nothing is listed for 31000201.
    EXPECT_EQ(events, (std::vector<std::string>{"icon 31000103", "disable 31000103"}));
    const auto& slots = *registry.get_SelectedWarrior()->getWarriorData().warriorSkillList;
    EXPECT_TRUE(slots[1]->disable);  // group 2 rests now
    EXPECT_TRUE(slots[1]->inBackStage);
    EXPECT_TRUE(slots[2]->disable);  // in use, but its hero is dead
    EXPECT_FALSE(slots[2]->inBackStage);
}

TEST_F(RealTimeSetUp, AnEmptySetUpIsLoggedAndLeavesTheFieldEmpty) {
    Wire w;
    // After the battle header come four zero counts: players, buildings, scene NPCs and items.
    w.u8(1).i32(300).i32(0).str("").i32(0).i32(0).i32(0).i32(0);
    game::RoleData::Instance().set_RolePvpCreateBattleData(Decode(w.b));
    FightMain* root = Enter(BattleState::PVP, 9);
    // The battle is still entered; a message without players costs the armies, not the scene.
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log_.Contains("Warrior Is Null!"));
    EXPECT_TRUE(root->getBattleWarriors().GetWarriorList().empty());
}

TEST_F(RealTimeSetUp, AnEqualSnapshotChangesOnlyHpAndPositionsAndUnpauses) {
    game::RoleData::Instance().set_RolePvpCreateBattleData(Decode(SetUpBytes()));
    FightMain* root = Enter(BattleState::PVP, 9);
    ASSERT_NE(root, nullptr);
    game::BattleWarriors& registry = root->getBattleWarriors();
    // Paused by hand, so that the handler's unpausing can be seen.
    root->set_m_bFightingIsPausing(true);
    auto* rivalSync = registry.GetWarriorById("2002")->getTroops()->GetGameObject()
                          ->GetComponent<game::NetworkTransformInterpolation>();
    ASSERT_NE(rivalSync, nullptr);
    rivalSync->StartReceiving();
    // Read after StartReceiving, so that the difference below counts just the state added by the
    // snapshot.
    const int32_t statesBefore = rivalSync->statesCount;
    // Lists the same six ids with the same heroes, so no army is built or killed. What differs is
    // 1001 with 3000 HP at x 8 and 2002 at x 10; the rows left at their defaults repeat 4000 HP.
    auto snapshot = Decode(SnapshotBytes({{1001, kWarlord, 3000, 8}, {1002, kAdviser}, {1003}},
                                         {{2001, kAdviser}, {2002, kWarlord, 4000, 10}, {2003, kAdviser}}));
    registry.ReConnectOnPvpHandler(*snapshot);
    EXPECT_FALSE(root->get_m_bFightingIsPausing());
    // A remote hero's interpolator is handed the snapshot's place and heading as its newest state.
    ASSERT_EQ(rivalSync->statesCount, statesBefore + 1);
    // Index 0 holds the newest state. The heading of 90 is the ry that Army writes in each record.
    EXPECT_NEAR(rivalSync->bufferedStates[0].position.x, 10, 1e-3);
    EXPECT_NEAR(rivalSync->bufferedStates[0].angleRotation.y, 90, 1e-3);
    EXPECT_EQ(registry.GetWarriorList().size(), 6u);
    Warrior* main = registry.GetWarriorById("1001");
    EXPECT_FLOAT_EQ(main->get_CurrHp(), 3000);
    EXPECT_NEAR(main->getTroops()->GetPos().x, 8, 1e-3);
    // The snapshot carries 1001 without the main flag and without skills. If the handler copied
    // the whole record, the flag would be lost here and the skill list below would be empty
    // instead of holding 3.
    EXPECT_TRUE(main->getWarriorData().isMain);  // nothing else changed
    EXPECT_EQ(main->getWarriorData().warriorSkillList->size(), 3u);
    for (Warrior* w : registry.GetWarriorList()) EXPECT_FALSE(BattleWarriors::IsDead(w));
}

TEST_F(RealTimeSetUp, MissingArmiesDieNewOnesAreBuiltOnTheirOwnersSide) {
    game::RoleData::Instance().set_RolePvpCreateBattleData(Decode(SetUpBytes()));
    FightMain* root = Enter(BattleState::PVP, 9);
    ASSERT_NE(root, nullptr);
    game::BattleWarriors& registry = root->getBattleWarriors();
    Warrior* gone1 = registry.GetWarriorById("1002");
    Warrior* gone2 = registry.GetWarriorById("1003");  // neighbours in warriorList
    // The repeat and missing-row messages are counted below, so entries from the entry into the
    // battle must not be among them.
    log_.Clear();
    // Leaves out 1002 and 1003, adds 1004, 1005 and 2004, gives 1005 a hero number without a table
    // row, and lists 1001 a second time under the rival.
    auto snapshot = Decode(SnapshotBytes({{1001}, {1004, kAdviser}, {1005, 99999999}},
                                         {{2001, kAdviser}, {2002}, {2003, kAdviser}, {2004}, {1001}}));
    registry.ReConnectOnPvpHandler(*snapshot);
    // The two sit next to each other in the list the handler prunes. Removing an entry while
    // walking a list can skip the one behind it, so both have to be checked, not one.
    EXPECT_TRUE(BattleWarriors::IsDead(gone1));
    EXPECT_TRUE(BattleWarriors::IsDead(gone2));
    EXPECT_EQ(registry.GetWarriorById("1002"), nullptr);
    EXPECT_EQ(registry.GetWarriorById("1003"), nullptr);
    // The five are 1001, 1002, 1003, 1004 and 1005. Lookup by id forgets the dead, as the two
    // checks above show, but the side list does not, so its size is no count of living armies.
    EXPECT_EQ(registry.getBlueWarriorList().size(), 5u);  // dead ones stay in their side list; 1005 joins
    Warrior* mine = registry.GetWarriorById("1004");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getWarriorData().side, ESide::SIDE_Blue);
    EXPECT_EQ(mine->getWarriorData().userId, kLocal);
    EXPECT_EQ(mine->getWarriorData().armyName, "Hero");
    EXPECT_FALSE(mine->getWarriorData().isMain);
    EXPECT_TRUE(mine->getWarriorData().isLoopAttack);
    EXPECT_TRUE(mine->getWarriorData().warriorSkillList->empty());
    Warrior* theirs = registry.GetWarriorById("2004");
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(theirs->getWarriorData().side, ESide::SIDE_Red);
    EXPECT_EQ(theirs->getWarriorData().userId, kRival);
    Warrior* unknown = registry.GetWarriorById("1005");  // no hero row: rebuilt on the defaults
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->getWarriorData().heroNo, "99999999");
    EXPECT_TRUE(unknown->getWarriorData().heroArt.empty());
    EXPECT_EQ(log_.Count("battle: no Hero row 99999999"), 1u);
    // The second 1001 is reported and not built again, so the local army keeps its owner although
    // the rival's list names it too.
    EXPECT_EQ(log_.Count("objId is repeat, repeat id: 1001"), 1u);
}

TEST_F(RealTimeSetUp, BuildingsAndSceneNpcsStandWithTheServersIdsAndBadRowsAreLogged) {
    // One good and two bad buildings (unknown group, then a known group without a member 9), and
    // one good and one unknown NPC. The main flag on 1001 gives the battle a selected army.
    auto full = SnapshotBytes({{1001, kWarlord, 4000, -1, true}}, {{2001, kAdviser}},
                              {{9001, "50000001", 1}, {9002, "59999999", 1}, {9003, "50000001", 9}},
                              {{7001, 40000002}, {7002, 49999999}});
    game::RoleData::Instance().set_RolePvpCreateBattleData(Decode(full));
    FightMain* root = Enter(BattleState::PVP, 9);
    ASSERT_NE(root, nullptr);
    game::BattleWarriors& registry = root->getBattleWarriors();
    ASSERT_NE(registry.get_SelectedWarrior(), nullptr);
    Warrior* building = registry.GetWarriorById("9001");
    ASSERT_NE(building, nullptr);
    // The server's id 9001 is the army id, while the figure's number comes from the table: group
    // 50000001 is looked up and the row's index picks the member.
    EXPECT_EQ(building->getWarriorData().heroNo, "40000001");  // the group's member 1
    EXPECT_EQ(building->getWarriorData().side, ESide::SIDE_Red);
    EXPECT_FLOAT_EQ(building->getWarriorData().hp, 20000);
    EXPECT_FLOAT_EQ(building->get_CurrHp(), 15000);
    EXPECT_EQ(building->getWarriorData().userId, 0);  // not the local player's side
    Warrior* npc = registry.GetWarriorById("7001");
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->getWarriorData().heroNo, "40000002");
    EXPECT_FLOAT_EQ(npc->get_CurrHp(), 2500);
    EXPECT_NEAR(npc->getTroops()->GetPos().x, 12, 1e-3);
    EXPECT_TRUE(log_.Contains("no is not found in GW.xml, no: 59999999"));
    EXPECT_TRUE(log_.Contains("index is not found in GW.xml, index: 9   50000001"));
    EXPECT_TRUE(log_.Contains("np is not found in Npc.xml, no: 49999999"));
    const auto& items = game::AttackMutualPvpManager::Instance().SceneItemList();
    ASSERT_EQ(items.size(), 1u);
    // The object is named after the server's item id, which is how the field's items are told
    // apart in the tests.
    EXPECT_EQ(items[0]->name(), "8001");
    EXPECT_NEAR(items[0]->transform()->position().z, 2.75f, 1e-4);
    EXPECT_FLOAT_EQ(items[0]->transform()->localScale().x, 0.5f);
    // Armies 1001 and 2001, building 9001 and NPC 7001. The three bad rows leave nothing behind
    // but their log lines.
    EXPECT_EQ(registry.GetWarriorList().size(), 4u);
}

TEST_F(RealTimeSetUp, ABuildingWithoutASelectedArmyTakesNoOwner) {
    ASSERT_NE(Enter(BattleState::PVP, 9), nullptr);
    // A fresh registry, separate from the running battle's, so it has no selected army whose side
    // could be compared with the building's. Side 0 would otherwise be the local player's.
    game::BattleWarriors registry;
    game::BattleBuildingVo vo;
    vo.setObjId(9001);
    vo.setHp(100);
    vo.setCurrentHp(100);
    vo.setNpcNo("50000001");
    vo.setSide(0);
    vo.setBuildingIndex(2);
    Warrior* building = registry.CreateBuilding(vo);
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->getWarriorData().userId, 0);
    EXPECT_EQ(building->getWarriorData().side, ESide::SIDE_Blue);
}

TEST_F(RealTimeSetUp, TheSnapshotKillsABuildingAtZeroAndUnlistedFiguresAndBuildsTheMissingOnes) {
    // An arrow tower group and a single-figure NPC beside the bundled rows.
    game::NewNpcInfo tower;
    tower.No = 40000020;
    tower.Type = 8;
    tower.ArmNo = 1;
    tower.Hp = 20000;
    game::XmlFile::Instance().AddNpcInfo(tower);
    game::NewNpcInfo figure;
    figure.No = 40000021;
    figure.Type = 1;
    figure.IsBoss = 3;
    figure.ArmNo = 1;
    game::XmlFile::Instance().AddNpcInfo(figure);
    // A group whose members 1 and 2 are the same tower at x 13 and 14, so the snapshot can bring a
    // second building of the same group through its index.
    game::MonsterInfo towers;
    towers.No = "50000020";
    for (int32_t i = 1; i <= 2; ++i) {
        game::MonsterDetailInfo member;
        member.index = i;
        member.No = 40000020;
        member.x = 12.0f + static_cast<float>(i);
        member.z = 16;
        towers.detailInfoList.push_back(member);
    }
    game::XmlFile::Instance().AddMonsterInfo(towers);

    game::RoleData::Instance().set_RolePvpCreateBattleData(Decode(SnapshotBytes(
        {{1001, kWarlord, 4000, -1, true}}, {{2001, kAdviser}}, {{9001, "50000020", 1}}, {{7001, 40000021}})));
    FightMain* root = Enter(BattleState::PVP, 9);
    ASSERT_NE(root, nullptr);
    game::BattleWarriors& registry = root->getBattleWarriors();
    Warrior* building = registry.GetWarriorById("9001");
    Warrior* figureArmy = registry.GetWarriorById("7001");
    ASSERT_NE(building, nullptr);
    ASSERT_NE(figureArmy, nullptr);
    // The two cases below depend on these kinds. Checking them first keeps a change in how table
    // rows are read from looking like an error in the snapshot handling.
    ASSERT_TRUE(building->isFightBuilding());
    ASSERT_TRUE(figureArmy->getWarriorData().isSingleSoldier);

    // Building 9001 is now listed with 0 HP and 9004 appears with 0 HP; NPC 7001 is missing and
    // 7003 is new.
    auto snapshot = Decode(SnapshotBytes({{1001, kWarlord, 4000, -1, true}}, {{2001, kAdviser}},
                                         {{9001, "50000020", 1, 0}, {9004, "50000020", 2, 0}}, {{7003, 40000021}}));
    registry.ReConnectOnPvpHandler(*snapshot);
    EXPECT_TRUE(BattleWarriors::IsDead(building));
    // A killed building also leaves the lookup by id, so a later snapshot row with that id would
    // not find it.
    EXPECT_EQ(registry.GetWarriorById("9001"), nullptr);
    ASSERT_NE(registry.GetWarriorById("9004"), nullptr);  // created even at 0 HP
    EXPECT_TRUE(BattleWarriors::IsDead(figureArmy));      // not listed any more
    EXPECT_EQ(registry.GetWarriorById("7001"), nullptr);
    ASSERT_NE(registry.GetWarriorById("7003"), nullptr);
    EXPECT_NE(registry.GetWarriorById("1001"), nullptr);
    EXPECT_NE(registry.GetWarriorById("2001"), nullptr);
}

TEST_F(RealTimeSetUp, TheTeamBattleSnapshotDropsItemsItLacksAndPlacesNewOnesOnce) {
    game::RoleData::Instance().set_RolePvpCreateBattleData(
        Decode(SnapshotBytes({{1001, kWarlord, 4000, -1, true}}, {{2001, kAdviser}}, {}, {}, {8001, 8002})));
    FightMain* root = Enter(BattleState::PVP, 14);
    ASSERT_NE(root, nullptr);
    game::AttackMutualPvpManager& mutual = game::AttackMutualPvpManager::Instance();
    ASSERT_EQ(mutual.SceneItemList().size(), 2u);
    EXPECT_EQ(mutual.HeroWarriors().size(), 2u);  // both players' armies can pick up
    // An engine reference tests false once its object has been destroyed, so it can be held across
    // the snapshot to see the item go.
    engine::Ref<engine::GameObject> dropped = mutual.SceneItemList()[0];

    // Drops 8001, keeps 8002 and names 8003 twice; the second 8003 must be logged and not placed.
    auto snapshot = Decode(SnapshotBytes({{1001, kWarlord, 4000, -1, true}}, {{2001, kAdviser}}, {}, {},
                                         {8002, 8003, 8003}));
    root->getBattleWarriors().ReConnectOnPvpHandler(*snapshot);
    world_.Step();
    EXPECT_FALSE(dropped);  // 8001 is gone from the field
    std::vector<std::string> names;
    // An entry whose object is gone gets a name of its own, so a stale reference left in the list
    // fails the comparison readably instead of being dereferenced.
    for (const auto& item : mutual.SceneItemList()) names.push_back(item ? item->name() : "(destroyed)");
    EXPECT_EQ(names, (std::vector<std::string>{"8002", "8003"}));
    EXPECT_TRUE(log_.Contains("objId is repeat, repeat id: 8003"));
}

TEST_F(RealTimeSetUp, InTheTeamBattleTheHelperGroupsFollowTheFormationNotTheArmyGroups) {
    // The formation puts the warlord at place 2 (group 2) and the adviser at place 4 (group 3),
    // the reverse of the army records' groups.
    game::HeroData& heroes = game::HeroData::Instance();
    heroes.Clear();
    game::HeroData::FightDeployList formation;
    // The place goes into both the hero's record and the formation entry. The formation entry is
    // built from hero id and place alone, so the heroes are added to the dictionary as well, where
    // the id leads to the hero number.
    for (const auto& [heroId, heroNo, place] : {std::tuple{11, kWarlord, 2}, std::tuple{12, kAdviser, 4}}) {
        auto info = std::make_shared<game::HeroInfoRe>();
        info->setHeroId(heroId);
        info->setHeroNo(heroNo);
        info->setDeployStatus(static_cast<int16_t>(place));
        auto hero = std::make_shared<game::HeroDetailRe>();
        hero->setHeroId(heroId);
        hero->setHeroInfo(info);
        heroes.GetHeroDic().Add(heroId, hero);
        formation.push_back(std::make_shared<game::FightDeployRe>(heroId, static_cast<uint8_t>(place)));
    }
    // Set before Enter, as the groups of the lent skills are settled while the armies are built.
    heroes.set_FightHeros(formation);
    game::RoleData::Instance().set_RolePvpCreateBattleData(Decode(SetUpBytes()));
    FightMain* root = Enter(BattleState::PVP, 14);
    ASSERT_NE(root, nullptr);
    // A reference to the army's own list, so the checks after the switch below see the changed
    // slots without another lookup.
    const auto& slots = *root->getBattleWarriors().GetWarriorById("1001")->getWarriorData().warriorSkillList;
    ASSERT_EQ(slots.size(), 3u);
    // Group 2 in use: the warlord's 31000103 (slot 6) shows, the adviser's 31000201 (slot 5) rests.
    EXPECT_TRUE(slots[1]->disable);
    EXPECT_TRUE(slots[1]->inBackStage);
    EXPECT_FALSE(slots[2]->disable);
    EXPECT_FALSE(slots[2]->inBackStage);
    root->StartUsingHelperSkill(3);
    EXPECT_FALSE(slots[1]->disable);
    EXPECT_TRUE(slots[2]->disable);
    EXPECT_TRUE(slots[2]->inBackStage);
    // HeroData is a singleton that the fixture does not touch, so the formation has to be taken
    // back here.
    heroes.set_FightHeros(std::nullopt);
    heroes.Clear();
}

}  // namespace

}  // namespace real_time_set_up_test
