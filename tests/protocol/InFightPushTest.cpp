// The fight server's in-fight pushes reaching the armies they name in a real-time "TestBattle":
// frames written by hand as the fight server frames them, delivered over the fight peer's
// connection; and the summoned armies of 0xFC37 joining the field.
#include <gtest/gtest.h>

#include "battle/flow/BuffService.h"
#include "battle/units/Troops.h"
#include "battle/flow/MessageDispatcher.h"
#include "protocol/RealTimeFightFixture.h"
#include "net/records/FightActionRecords.h"
#include "tables/BattleRows.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"

namespace rtfight::in_fight_push_test {
namespace {

using game::Client;
using game::ESide;

constexpr int32_t kSummonedHero = kWarlord;     // a copy of a bundled hero
constexpr int32_t kSummonedMonster = 40000009;  // the bundled summoned bandit

// A push as the fight server writes it: payload length, the 8-byte head (id, role 0), the body.
Bytes FightFrame(int32_t id, const Bytes& body) {
    Bytes payload = pvetest::Cat({FightHead(id, 0), body});
    // The length counts the head and the body but not itself. The marker frame, whose body is
    // empty, therefore carries the length 8 and is 12 bytes long.
    return pvetest::Cat({Wire().i32(static_cast<int32_t>(payload.size())).b, payload});
}

// What actNo holds depends on actType: the cases below pass an attack count with type 1 (3) and a
// skill number with type 2 (31000101). The trailing byte and two floats are zero filler, but they
// must be written for the record to have its full length of 23 bytes.
Bytes ShowAct(uint8_t actType, int32_t objId, int32_t target, int32_t actNo, uint8_t powerMark = 0) {
    return Wire().u8(actType).i32(objId).i32(target).i32(actNo).u8(powerMark).u8(0).f32(0).f32(0).b;
}

// One SummonWarroirVo in wire order.
void Summon(Wire& w, int32_t objId, uint8_t type, int32_t no, float sx, float sz) {
    // Appends to the caller's buffer and writes no list count. The caller has to write the
    // summoner's id and the number of records first, and that number must match the calls that
    // follow.
    w.i32(objId).u8(type).u8(1).i32(no);          // objId, summonType, isMain (unused), no
    w.f32(4.5f).i32(3300).i32(450);               // moveSpeed, heroHp, soldierHp
    w.f32(2.5f).i32(210).i32(35).f32(11);         // attackRange, attack, ad, lookRange
    w.f32(9.0f).f32(40);                          // attackSpeed, bulletSpeed (both unused)
    w.f32(sx).f32(sz).i32(25);                    // sX, sZ, emilitLevel
    // The leading 1 is the length of the skill list and the next four values are its single entry.
    // Changing the length without adding or removing an entry would shift equipNoStr and every
    // later record.
    w.i32(1).i32(77).i32(31000101).i32(1).u8(1);  // one skill (unused)
    w.str("11,12");                               // equipNoStr
}

// Fixture that enters a battle over a fight peer's connection and records what the message hub
// raises. A test creates its peer, calls EnterBattle once and then Deliver for each push; own and
// rival are null until EnterBattle has succeeded.
class InFightPush : public RealTimeFight {
protected:
    void SetUp() override {
        RealTimeFight::SetUp();
        // Counts the marker frames that Deliver appends to each push. The handler captures this,
        // so TearDown has to remove it before the fixture goes away.
        Client::NetMessageRegist(0xFC25, game::EventDispatcher::EventHandler(
                                             this, [this](int32_t, const void*, std::shared_ptr<game::MessageBody>) {
                                                 ++markers;
                                             }));
        game::LoadDataFormXML& tables = game::LoadDataFormXML::Instance();
        // A failed assert here leaves SetUp at once, before the hub handlers below are added. The
        // test body is then skipped but TearDown still runs, so its removals must cope with
        // handlers that were not added.
        ASSERT_TRUE(tables.LoadNewNpcInfo());
        ASSERT_TRUE(tables.LoadNpcPower());
        game::MessageDispatcher& hub = game::MessageDispatcher::Instance();
        // The handlers are registered under this as their owner, and the hub is a singleton that
        // outlives the test. Each += here needs its matching -= in TearDown, or the hub would
        // later call into a destroyed fixture.
        hub.m_moraleChange += game::MessageDispatcher::MoraleChange(
            this, [this](float m, int32_t p, ESide s) { morale.push_back({m, p, s}); });
        hub.m_switchSkillGroup += game::MessageDispatcher::SwitchSkillGroup(this, [this] { ++switches; });
        // The count-down's start and its end go into the same list. A start is stored with its
        // seconds and an end with -1, so {rival, 8} and {rival, -1} tell the two events apart.
        hub.m_beginCountDownReviveTime += game::MessageDispatcher::BeginCountDownReviveTime(
            this, [this](Warrior* w, int32_t cd) { revives.push_back({w, cd}); });
        hub.m_countDownReviveTimeEnd +=
            game::MessageDispatcher::CountDownReviveTimeEnd(this, [this](Warrior* w) { revives.push_back({w, -1}); });
    }
    void TearDown() override {
        game::MessageDispatcher& hub = game::MessageDispatcher::Instance();
        // The lambda given here is a new, empty one, so the removal can find the handler by its
        // owner but not by comparing callables. The lambda is there only to build a delegate of
        // the right type.
        hub.m_moraleChange -= game::MessageDispatcher::MoraleChange(this, [](float, int32_t, ESide) {});
        hub.m_switchSkillGroup -= game::MessageDispatcher::SwitchSkillGroup(this, [] {});
        hub.m_beginCountDownReviveTime -=
            game::MessageDispatcher::BeginCountDownReviveTime(this, [](Warrior*, int32_t) {});
        hub.m_countDownReviveTimeEnd -= game::MessageDispatcher::CountDownReviveTimeEnd(this, [](Warrior*) {});
        Client::NetMessageRemove(0xFC25);
        RealTimeFight::TearDown();
    }
    // The asserts in here return from this helper, not from the test that called it. After a
    // failure the test goes on with own or rival still null.
    void EnterBattle(peers::GamePeer& fight) {
        ASSERT_TRUE(game::testing::ConnectToPeer(Client::PVPFightSocket(), fight.port(), [this] { Frame(); }));
        ASSERT_TRUE(fight.WaitForClient(5s));
        // The role data is filled in before Enter, so the battle is created with it in place. The
        // two armies can be looked up by their object ids, 1001 and 2001, only after that.
        game::RoleData::Instance().PvpRoleId = kLocal;
        game::RoleData::Instance().isFightReconnect = true;  // no count-down request
        game::RoleData::Instance().set_RolePvpCreateBattleData(SetUpRecord());
        ASSERT_NE(Enter(BattleState::PVP, 9), nullptr);
        game::BattleWarriors& registry = FightMain::s_instance()->getBattleWarriors();
        own = registry.GetWarriorById("1001");
        rival = registry.GetWarriorById("2001");
        ASSERT_NE(own, nullptr);
        ASSERT_NE(rival, nullptr);
        world_.Step();
    }
    // Pushes the frame, then a marker nothing else handles (0xFC25): once the marker has come,
    // the push before it has been handled.
    void Deliver(peers::GamePeer& fight, int32_t id, const Bytes& body) {
        // Cleared before sending, because a marker left from the previous push would satisfy the
        // wait at once and the checks would run too early.
        markers = 0;
        // Both frames go out in one write on one connection, so the marker cannot overtake the
        // push. This also makes it possible to check for pushes that should change nothing, where
        // there is no effect to wait for.
        fight.SendRaw(pvetest::Cat({FightFrame(id, body), FightFrame(0xFC25, {})}));
        ASSERT_TRUE(RunUntil([&] { return markers > 0; }));
    }
    int markers = 0;

    // The defaulted equality lets a whole vector of these be compared in one check, which verifies
    // the number of events as well as their values. The float is compared exactly, which suits
    // whole numbers such as 40.
    struct Morale {
        float num;
        int32_t percent;
        ESide side;
        bool operator==(const Morale&) const = default;
    };
    // Plain pointers into the battle's registry, not owned by the fixture. They are set by
    // EnterBattle and are good for as long as that battle exists.
    Warrior* own = nullptr;
    Warrior* rival = nullptr;
    std::vector<Morale> morale;
    std::vector<std::pair<Warrior*, int32_t>> revives;
    // Counts the hub's group switch events. Of the two 0xFC46 cases, the one whose first field is
    // 1 raises it to 1, and the one whose first field is 0 leaves it at 0.
    int switches = 0;
};

TEST_F(InFightPush, EachPushReachesTheArmyItNames) {
    peers::GamePeer fight(FightServer());
    EnterBattle(fight);
    // Paused, the armies leave what arrives queued for the checks below.
    FightMain::s_instance()->set_m_bFightingIsPausing(true);
    game::Troops& hero = *own->getTroops();
    // Gives the army the skill that the type 2 acts name. Because the skill is in the list, the
    // case with power mark 2 ends without a current skill on account of its mark, not because
    // skill 31000101 could not be found.
    auto skill = std::make_shared<game::WarriorSkill>();
    skill->skillNo = 31000101;
    skill->csvSkillInfo = game::XmlFile::Instance().GetCSVSkillInfo(31000101);
    own->getWarriorData().warriorSkillList->push_back(skill);
    // Static because csvSkillInfo below takes its bare address. The row then stays valid after the
    // test body has returned, whoever still holds the skill.
    static game::CSVSkillInfo powered;  // a skill with a power phase, which a break cuts
    powered.no = 31000199;
    powered.powerTime = 1.5f;
    auto poweredSkill = std::make_shared<game::WarriorSkill>();
    poweredSkill->skillNo = powered.no;
    poweredSkill->csvSkillInfo = &powered;

    // One push with the state to prepare and the result to check. The lambdas capture the test's
    // locals by reference, so the cases can only be run inside this test.
    struct Case {
        const char* name;
        int32_t id;
        Bytes body;
        std::function<void()> before;
        std::function<void()> check;
    };
    // The cases run in this order against one battle, and some depend on it: "death" kills the
    // rival, and "maxima, own side" after it relies on the rival being dead. Insert cases that
    // need a living rival before "death".
    const Case cases[] = {
        {"attack", 0xFC48, ShowAct(1, 1001, 2001, 3), [&] { hero.set_AttackCount(0); },
         [&] {
             // The count was set to 0 beforehand, so 3 can only have come from the push's actNo,
             // and the target from its 2001.
             EXPECT_EQ(hero.get_AttackCount(), 3);
             EXPECT_EQ(own->getTargetAttackWarrior(), rival);
         }},
        {"skill, power running", 0xFC48, ShowAct(2, 1001, 2001, 31000101, 0), [&] { own->currentSkill.reset(); },
         [&] {
             ASSERT_NE(own->currentSkill, nullptr);
             EXPECT_FALSE(hero.isSkillPowerEnd);
         }},
        {"skill, power ended", 0xFC48, ShowAct(2, 1001, 2001, 31000101, 1), [&] { own->currentSkill.reset(); },
         [&] {
             ASSERT_NE(own->currentSkill, nullptr);
             EXPECT_TRUE(hero.isSkillPowerEnd);
         }},
        {"skill, no power mark", 0xFC48, ShowAct(2, 1001, 2001, 31000101, 2), [&] { own->currentSkill.reset(); },
         [&] { EXPECT_EQ(own->currentSkill, nullptr); }},
        {"act of another kind", 0xFC48, ShowAct(3, 1001, 0, 5),
         [&] {
             // The push carries actNo 5 and target 0. Starting from count 1 and the rival as
             // target, the check would notice both a count overwritten with 5 and a target cleared
             // by the 0.
             hero.set_AttackCount(1);
             own->setTargetAttackWarrior(rival);
         },
         [&] {
             EXPECT_EQ(hero.get_AttackCount(), 1);
             EXPECT_EQ(own->getTargetAttackWarrior(), rival);
         }},
        {"hits, one on an unknown army", 0xFC49,
         Wire().i32(2)
             .u8(1).i32(2).i32(2001).i32(9999).u8(0).u8(1).i32(120).i32(80).u8(0).f32(0).f32(0).f32(0)
             .u8(1).i32(2).i32(2001).i32(1001).u8(2).u8(1).i32(130).i32(90).u8(0).f32(0).f32(0).f32(0).b,
         [&] { own->defendList.clear(); },
         [&] {
             // The first hit names army 9999, which does not exist, and the second names 1001. One
             // entry with a loss of 130 shows that the unknown army's hit (120) was dropped
             // without stopping the hits after it.
             ASSERT_EQ(own->defendList.size(), 1u);
             EXPECT_FLOAT_EQ(own->defendList.back().lossHp, 130);
         }},
        {"buff added", 0xFC50, Wire().i32(1).i32(2001).i32(1001).u8(1).i32(500001).i32(2).b,
         [&] { own->defendList.clear(); },
         [&] {
             ASSERT_EQ(own->defendList.size(), 1u);
             ASSERT_EQ(own->defendList.back().buffInfoList.size(), 1u);
             // The buff number is an integer on the wire but is kept as text in the queued entry.
             EXPECT_EQ(own->defendList.back().buffInfoList[0].buffNo, "500001");
         }},
        {"buff removed", 0xFC50, Wire().i32(1).i32(2001).i32(1001).u8(2).i32(500001).i32(2).b,
         [&] { own->defendList.clear(); }, [&] { EXPECT_TRUE(own->defendList.empty()); }},
        {"break", 0xFC26, Wire().i32(1001).i32(31000199).b, [&] { own->currentSkill = poweredSkill; },
         [&] { EXPECT_EQ(own->currentSkill, nullptr); }},
        {"buff damage", 0xFC35, Wire().i32(2001).i32(1001).u8(2).i32(50).b, [&] { own->defendList.clear(); },
         [&] {
             ASSERT_EQ(own->defendList.size(), 1u);
             EXPECT_FLOAT_EQ(own->defendList.back().lossHp, 50);
         }},
        {"HP back", 0xFC36, Wire().i32(1001).i32(30).b, [&] { own->defendList.clear(); },
         [&] {
             // Healing goes through the same queue as damage, as a negative loss: 30 HP back is
             // queued as -30, where the buff damage case above queues +50.
             ASSERT_EQ(own->defendList.size(), 1u);
             EXPECT_FLOAT_EQ(own->defendList.back().lossHp, -30);
         }},
        {"sprint", 0xFC67, Wire().i32(1001).f32(8).f32(9).b, [] {},
         [&] {
             EXPECT_TRUE(hero.isQuickMove);
             EXPECT_NEAR(hero.GetTargetPos().x, 8, 1e-3f);
         }},
        {"revive count-down", 0xFC55, Wire().i32(2001).i32(8).b, [&] { revives.clear(); },
         [&] { EXPECT_EQ(revives, (std::vector<std::pair<Warrior*, int32_t>>{{rival, 8}})); }},
        {"revived", 0xFC59, Wire().i32(2001).f32(1).f32(2).f32(3).b, [&] { revives.clear(); },
         [&] { EXPECT_EQ(revives, (std::vector<std::pair<Warrior*, int32_t>>{{rival, -1}})); }},
        {"death", 0xFC28, Wire().i32(2001).b, [] {}, [&] { EXPECT_TRUE(game::BattleWarriors::IsDead(rival)); }},
        {"maxima, own side", 0xFC61, Wire().u8(0).i32(40).i32(2).i32(1001).i32(6000).i32(900).i32(2001).i32(7000).i32(1000).b,
         [&] { morale.clear(); },
         [&] {
             // The pushed 40 arrives twice in the event, as the float amount and as the integer
             // percentage. The push's leading byte 0 is reported as the blue side.
             EXPECT_EQ(morale, (std::vector<Morale>{{40.0f, 40, ESide::SIDE_Blue}}));
             EXPECT_FLOAT_EQ(own->getWarriorData().hp, 6000);
             EXPECT_FLOAT_EQ(own->getWarriorData().soldierHp, 900);
             EXPECT_FLOAT_EQ(rival->getWarriorData().hp, 5000);  // dead: skipped
         }},
        {"maxima, other side", 0xFC61, Wire().u8(1).i32(70).i32(1).i32(1001).i32(6500).i32(950).b,
         [&] { morale.clear(); },
         [&] {
             // With the leading byte 1 no morale event is raised, but the maxima in the same push
             // are still applied. 6500 differs from the 6000 set by the case before, so a push
             // ignored as a whole would be noticed.
             EXPECT_TRUE(morale.empty());
             EXPECT_FLOAT_EQ(own->getWarriorData().hp, 6500);
         }},
        {"group switched", 0xFC46, Wire().i32(1).u8(3).b, [&] { switches = 0; }, [&] { EXPECT_EQ(switches, 1); }},
        {"switch refused", 0xFC46, Wire().i32(0).u8(3).b, [&] { switches = 0; }, [&] { EXPECT_EQ(switches, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what earlier cases left behind, since they share the armies, the queues and the
        // recorded events. It has to run before Deliver, which returns with the push already
        // handled.
        c.before();
        Deliver(fight, c.id, c.body);
        c.check();
    }
}

TEST_F(InFightPush, OutsideTheBattleOnlyTheActTimeIsKept) {
    // No battle is entered in this test. The impossible time -1 and the half second played make
    // sure that the value checked below was written by the call and is not a leftover.
    receiver->time = -1;
    Play(0.5f);
    receiver->OnPVPAttackResp(0xFC48, nullptr, Make<game::ShowActResp>([](auto& r) {
                                  r.setActType(1);
                                  r.setObjId(1001);
                              }));
    EXPECT_FLOAT_EQ(receiver->time, engine::Time::time());
    // Bodies of another record are logged and ignored.
    receiver->OnPvpHurtResp(0xFC49, nullptr, Make<game::WarriorDeathResp>([](auto& r) { r.setObjId(1001); }));
    // The log prints the id in decimal: 0xFC49 is 64585. The body passed in is a death record,
    // which the handler for hits has to turn down.
    EXPECT_TRUE(log_.Contains("real-time fight message 64585: body of another record, ignored"));
}

// Five records are sent and three armies join. Ids 3001 and 3002 are ordinary, 3003 has an unknown
// kind, and 3004 and 3005 name rows that do not exist.
TEST_F(InFightPush, SummonedArmiesJoinTheFieldInOrderFacingAsTheSummoner) {
    peers::GamePeer fight(FightServer());
    EnterBattle(fight);
    // The summoner is turned to an angle other than zero, so a summoned army that merely kept a
    // zero rotation would fail the facing check.
    const engine::Quaternion facing = engine::Quaternion::Euler(0, 135, 0);
    own->getTroops()->GetTransform()->set_localRotation(facing);
    Wire w;
    // The summoner's id comes first, then the number of records. The 5 must equal the Summon calls
    // below.
    w.i32(1001).i32(5);
    Summon(w, 3001, 1, kSummonedHero, 6, 7);     // a hero copy
    Summon(w, 3002, 2, kSummonedMonster, 8, 7);  // a monster
    Summon(w, 3003, 3, kWarlord, 9, 7);   // no such kind
    Summon(w, 3004, 1, 39999999, 9, 8);   // no hero row: on the defaults
    Summon(w, 3005, 2, 49999999, 9, 9);   // no monster row
    Deliver(fight, 0xFC37, w.b);
    game::BattleWarriors& registry = FightMain::s_instance()->getBattleWarriors();
    Warrior* copy = registry.GetWarriorById("3001");
    Warrior* monster = registry.GetWarriorById("3002");
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(registry.GetWarriorById("3003"), nullptr);
    Warrior* bare = registry.GetWarriorById("3004");
    ASSERT_NE(bare, nullptr);
    // A missing hero row and a missing monster row are treated differently. The hero copy still
    // joins, keeping its number but with no art, while the monster is skipped and logged.
    EXPECT_EQ(bare->getWarriorData().heroNo, "39999999");
    EXPECT_TRUE(bare->getWarriorData().heroArt.empty());
    EXPECT_EQ(registry.GetWarriorById("3005"), nullptr);
    EXPECT_TRUE(log_.Contains("battle: no Hero row 39999999; its army fights on the defaults"));
    EXPECT_TRUE(log_.Contains("summon 3005: no monster row 49999999, skipped"));
    const auto& list = registry.GetWarriorList();
    // At least five: the two armies that were there from the start and the three that joined.
    ASSERT_GE(list.size(), 5u);
    EXPECT_EQ(list[list.size() - 3], copy);  // in list order
    EXPECT_EQ(list[list.size() - 2], monster);
    EXPECT_EQ(list.back(), bare);

    // The expected art and icon are read from the table row instead of being written here, so the
    // check follows the bundled data.
    const game::HeroInfo* row = game::XmlFile::Instance().GetHeroInfo(kSummonedHero);
    ASSERT_NE(row, nullptr);
    const game::WarriorData& c = copy->getWarriorData();
    EXPECT_EQ(c.side, ESide::SIDE_Blue);
    EXPECT_EQ(c.userId, own->getWarriorData().userId);
    EXPECT_EQ(c.heroNo, std::to_string(kSummonedHero));
    EXPECT_EQ(c.heroArt, row->Art);
    EXPECT_EQ(c.heroHead, row->Icon);
    EXPECT_EQ(c.soldierNo, "33100002");  // from the hero row's arm type
    EXPECT_EQ(c.soldierStep, 2);         // soldier level 25
    EXPECT_FLOAT_EQ(c.hp, 3300);
    EXPECT_FLOAT_EQ(copy->get_CurrHp(), 3300);
    EXPECT_FLOAT_EQ(c.soldierHp, 450);
    EXPECT_FLOAT_EQ(c.speed, 4.5f);
    EXPECT_FLOAT_EQ(c.attackRange, 2.5f);
    EXPECT_FLOAT_EQ(c.lookRange, 11);
    EXPECT_FLOAT_EQ(c.attack, 210);
    EXPECT_FLOAT_EQ(c.ad, 35);
    EXPECT_EQ(c.equipNoStr, "11,12");
    EXPECT_FLOAT_EQ(c.attackSpeed, 0);  // the record's is not used
    // A null list and an empty one both count as having no skills. The record did carry a skill,
    // so this shows that it was not taken over.
    EXPECT_TRUE(c.warriorSkillList == nullptr || c.warriorSkillList->empty());
    // The record was written with isMain 1, so false here means that the wire value was not used.
    EXPECT_FALSE(c.isMain);
    EXPECT_TRUE(c.isLoopAttack);

    const game::WarriorData& m = monster->getWarriorData();
    EXPECT_EQ(m.side, ESide::SIDE_Blue);
    EXPECT_EQ(m.userId, own->getWarriorData().userId);
    EXPECT_EQ(m.heroNo, std::to_string(kSummonedMonster));
    EXPECT_FLOAT_EQ(m.hp, 3300);
    EXPECT_FLOAT_EQ(m.soldierHp, 450);
    for (Warrior* s : {copy, monster}) {
        EXPECT_FLOAT_EQ(s->liveTime, -1);
        EXPECT_TRUE(s->isScryed);
        // The facings are compared by the angle between them in degrees, with some tolerance,
        // because comparing quaternion components exactly would trip over rounding.
        EXPECT_LT(engine::Quaternion::Angle(s->getTroops()->GetTransform()->localRotation(), facing), 0.5f);
    }
    EXPECT_NEAR(copy->getTroops()->GetPos().x, 6, 1e-3f);
    EXPECT_NEAR(monster->getTroops()->GetPos().x, 8, 1e-3f);

    // A summoner not in the battle summons nothing.
    const size_t armies = registry.GetWarriorList().size();
    // The record itself is as valid as the first one above, an existing hero of kind 1. That
    // leaves the summoner 9999 as the reason why nothing joins.
    Wire unknown;
    unknown.i32(9999).i32(1);
    Summon(unknown, 3010, 1, kWarlord, 6, 7);
    Deliver(fight, 0xFC37, unknown.b);
    // Deliver has already seen the marker behind this push, so the unchanged size means that it
    // was handled, not that it is still on its way.
    EXPECT_EQ(registry.GetWarriorList().size(), armies);
}

}  // namespace
}  // namespace rtfight::in_fight_push_test
