// A real-time battle from the fight server's set-up written by hand: two players with three
// armies each, a building and a scene NPC, loaded into "TestBattle" with the fight link up (the
// opening asks the fight peer for the count-down); then a snapshot pushed by the fight peer
// after a reconnection, with one army gone, one HP changed and one army new.
#include <gtest/gtest.h>

#include "battle/flow/FightData.h"
#include "battle/units/Troops.h"
#include "protocol/RealTimeFightFixture.h"
#include "tables/LoadDataFormXML.h"

namespace rtfight::real_time_battle_test {
namespace {

using game::Client;
using game::ESide;

constexpr int32_t kAdviser = 35000002;

Bytes FightFrame(int32_t id, const Bytes& body) {
    Bytes payload = pvetest::Cat({FightHead(id, 0), body});
    return pvetest::Cat({Wire().i32(static_cast<int32_t>(payload.size())).b, payload});
}

struct Skill {
    int32_t owner, skillNo;
    uint8_t position;
};

// One WarriorDataVo in wire order.
void Army(Wire& w, int32_t objId, bool main, int32_t heroNo, uint8_t group, uint8_t deploy,
          std::initializer_list<Skill> skills, float sx, float sz, int32_t currentHp = 4000) {
    w.i32(objId).u8(main ? 1 : 0).u8(0).i32(heroNo).u8(group).u8(deploy);
    w.i32(30).i32(2).i32(1).i32(25);       // heroLevel, heroStar, heroQuality, emilitLevel
    w.i32(800).i32(700).i32(90);           // soldierHP, soldierCurHP, ad
    w.f32(120).f32(60).f32(3.5f);          // attack, defend, speed
    w.i32(5000).i32(currentHp);            // hp, currentHp
    w.f32(sx).f32(sz).f32(90);             // sx, sz, ry
    w.f32(3).f32(9).f32(1.2f).f32(20).f32(180);
    w.i32(static_cast<int32_t>(skills.size()));
    for (const Skill& s : skills) w.i32(s.owner).i32(s.skillNo).i32(1).u8(s.position);
    w.str("");
}

// The set-up: the player (blue, group 2 in use) and the rival (red), three armies each; one
// building of group "50000001" and one scene NPC.
Bytes SetUpBody() {
    Wire w;
    w.u8(1).i32(300).i32(0).str("").i32(2);  // battleType 1, gameTime, morale, npcGwNo, players
    w.i32(kLocal).str("Hero").u8(1).i32(0).u8(0).u8(2).i32(3);
    Army(w, 1001, true, kWarlord, 0, 1, {{1001, 31000101, 1}, {1002, 31000201, 5}, {1003, 31000103, 6}}, 4, 4);
    Army(w, 1002, false, kAdviser, 2, 2, {}, 6, 4);
    Army(w, 1003, false, kWarlord, 3, 4, {}, 8, 4);
    w.i32(kRival).str("Rival").u8(1).i32(0).u8(1).u8(2).i32(3);
    Army(w, 2001, true, kAdviser, 0, 1, {}, 16, 16);
    Army(w, 2002, false, kWarlord, 2, 2, {}, 14, 16);
    Army(w, 2003, false, kAdviser, 3, 4, {}, 12, 16);
    w.i32(1).i32(9001).i32(20000).i32(15000).str("50000001").u8(1).i32(1);                 // a building
    w.i32(1).i32(7001).u8(1).i32(40000002).f32(12).f32(14).f32(90).i32(3000).i32(2500);   // a scene NPC
    w.i32(0);                                                                               // no items
    return w.b;
}

// The snapshot after a reconnection: rival army 2003 gone, 1002 at 1200 HP, rival army 2004 new.
Bytes Snapshot() {
    Wire w;
    w.u8(1).i32(240).i32(0).str("").i32(2);
    w.i32(kLocal).str("Hero").u8(1).i32(0).u8(0).u8(2).i32(3);
    Army(w, 1001, true, kWarlord, 0, 1, {}, 4, 4);
    Army(w, 1002, false, kAdviser, 2, 2, {}, 6, 4, 1200);
    Army(w, 1003, false, kWarlord, 3, 4, {}, 8, 4);
    w.i32(kRival).str("Rival").u8(1).i32(0).u8(1).u8(2).i32(3);
    Army(w, 2001, true, kAdviser, 0, 1, {}, 16, 16);
    Army(w, 2002, false, kWarlord, 2, 2, {}, 14, 16);
    Army(w, 2004, false, kWarlord, 3, 4, {}, 10, 17);
    w.i32(1).i32(9001).i32(20000).i32(15000).str("50000001").u8(1).i32(1);
    w.i32(1).i32(7001).u8(1).i32(40000002).f32(12).f32(14).f32(90).i32(3000).i32(2500);
    w.i32(0);
    return w.b;
}

class RealTimeBattle : public RealTimeFight {
protected:
    void SetUp() override {
        RealTimeFight::SetUp();
        game::LoadDataFormXML& tables = game::LoadDataFormXML::Instance();
        ASSERT_TRUE(tables.LoadNewNpcInfo());
        ASSERT_TRUE(tables.LoadNpcPower());
        ASSERT_TRUE(tables.LoadMonsterInfo());
    }
};

TEST_F(RealTimeBattle, ASetUpOfTwoPlayersStandsAndASnapshotBringsItInLine) {
    peers::GamePeer fight(FightServer());
    fight.OnMessage(0xFC33, 0xFC34, Make<game::BeginCountDownResp>([](auto& r) {
                        r.setCountDownTime(3);
                        r.setGameTiem(300);
                    }));
    ASSERT_TRUE(game::testing::ConnectToPeer(Client::PVPFightSocket(), fight.port(), [this] { Frame(); }));
    ASSERT_TRUE(fight.WaitForClient(5s));
    auto setUp = std::make_shared<game::CreateBattleDataResp>();
    {
        game::MessageCode code("PVPServer");
        const Bytes bytes = SetUpBody();
        game::ByteReader in(bytes);
        code.getMessageBody(in, std::to_string(0xFC12), *setUp);
        ASSERT_EQ(in.Remaining(), 0u);
    }
    game::RoleData::Instance().PvpRoleId = kLocal;
    game::RoleData::Instance().isFightReconnect = false;
    game::RoleData::Instance().set_RolePvpCreateBattleData(setUp);
    FightMain* root = Enter(BattleState::PVP, 9);
    ASSERT_NE(root, nullptr);
    game::BattleWarriors& registry = root->getBattleWarriors();

    // Both sides stand with their names and owners.
    struct Expect {
        const char* id;
        ESide side;
        const char* name;
        int32_t owner;
    } armies[] = {
        {"1001", ESide::SIDE_Blue, "Hero", kLocal},  {"1002", ESide::SIDE_Blue, "羽扇军师", kLocal},
        {"2001", ESide::SIDE_Red, "Rival", kRival},  {"2003", ESide::SIDE_Red, "羽扇军师", kRival},
    };
    for (const Expect& e : armies) {
        SCOPED_TRACE(e.id);
        Warrior* w = registry.GetWarriorById(e.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->getWarriorData().side, e.side);
        EXPECT_EQ(w->getWarriorData().armyName, e.name);
        EXPECT_EQ(w->getWarriorData().userId, e.owner);
        EXPECT_NE(w->getTroops()->GetGameObject(), nullptr);
    }
    EXPECT_EQ(registry.getBlueWarriorList().size(), 3u);
    EXPECT_GE(registry.getRedWarriorList().size(), 4u);  // with the building and the NPC
    ASSERT_NE(registry.GetWarriorById("9001"), nullptr);
    ASSERT_NE(registry.GetWarriorById("7001"), nullptr);
    EXPECT_EQ(registry.get_SelectedWarrior(), registry.GetWarriorById("1001"));
    EXPECT_TRUE(registry.GetWarriorById("2001")->getWarriorData().isUnderControl);
    // The group in use (2) shows army 1002's helper skill; group 3's (army 1003) rests.
    const auto& slots = *registry.GetWarriorById("1001")->getWarriorData().warriorSkillList;
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_FALSE(slots[1]->disable);
    EXPECT_TRUE(slots[2]->disable);
    EXPECT_TRUE(slots[2]->inBackStage);
    // The opening asks the fight server for the count-down.
    ASSERT_TRUE(RunUntil([&] { return fight.WaitFor(1, 0ms, 0xFC33); }, 15.0f));

    // After a reconnection the fight server sends its snapshot.
    root->set_m_bFightingIsPausing(true);
    Warrior* gone = registry.GetWarriorById("2003");
    fight.SendRaw(FightFrame(0xFC41, Snapshot()));
    ASSERT_TRUE(RunUntil([&] { return registry.GetWarriorById("2004") != nullptr; }));
    EXPECT_FALSE(root->get_m_bFightingIsPausing());
    EXPECT_TRUE(game::BattleWarriors::IsDead(gone));
    EXPECT_EQ(registry.GetWarriorById("2003"), nullptr);
    EXPECT_FLOAT_EQ(registry.GetWarriorById("1002")->get_CurrHp(), 1200);
    Warrior* fresh = registry.GetWarriorById("2004");
    EXPECT_EQ(fresh->getWarriorData().side, ESide::SIDE_Red);
    EXPECT_EQ(fresh->getWarriorData().userId, kRival);
    ASSERT_NE(fresh->getTroops()->GetGameObject(), nullptr);
    EXPECT_NEAR(fresh->getTroops()->GetPos().x, 10, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return fight.WaitFor(1, 0ms, 0xFC42); }));
}

}  // namespace
}  // namespace rtfight::real_time_battle_test
