// The position exchange of a real-time battle in "TestBattle" against the fight peer on the test
// clock: own hero positions uploaded at most every 0.2 s with the hero's state at that frame,
// nothing for small, dead or battle-less changes; the remote hero played back from relayed
// states behind the network clock (a table of the buffer's edge cases); the relay reaching
// remote, unknown and own armies.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "battle/units/Troops.h"
#include "protocol/fight/NetworkTransformInterpolation.h"
#include "protocol/fight/NetworkTransformManager.h"
#include "protocol/fight/NetworkTransformReceiver.h"
#include "protocol/RealTimeFightFixture.h"
#include "net/records/FightActionRecords.h"
#include "tables/BattleRows.h"

namespace rtfight::transform_sync_test {
namespace {

using game::Client;
using game::NetworkTransform;
using game::NetworkTransformInterpolation;

float FloatAt(const Bytes& b, size_t at) {
    return std::bit_cast<float>(uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 |
                                uint32_t{b[at + 3]});
}

class TransformSync : public RealTimeFight {
protected:
    // The real-time battle with the player's army 1001 and the rival's 2001.
    void EnterBattle() {
        game::RoleData::Instance().PvpRoleId = kLocal;
        game::RoleData::Instance().isFightReconnect = true;  // no count-down request
        game::RoleData::Instance().set_RolePvpCreateBattleData(SetUpRecord());
        ASSERT_NE(Enter(BattleState::PVP, 9), nullptr);
        registry = &FightMain::s_instance()->getBattleWarriors();
        own = registry->GetWarriorById("1001");
        rival = registry->GetWarriorById("2001");
        ASSERT_NE(own, nullptr);
        ASSERT_NE(rival, nullptr);
        manager = game::NetworkTransformManager::Instance();
        ASSERT_NE(manager, nullptr);
        interpolator = rival->getTroops()->GetGameObject()->GetComponent<NetworkTransformInterpolation>();
        ASSERT_NE(interpolator, nullptr);
    }
    engine::Transform& Hero(Warrior* w) const { return *w->getTroops()->GetTransform(); }
    static std::shared_ptr<game::NetworkObjectTransformChangeResp> Relay(
        std::initializer_list<std::tuple<int32_t, int64_t, float, float, float>> states) {
        auto r = std::make_shared<game::NetworkObjectTransformChangeResp>();
        game::RecordList<game::NetworkTransformChangeVo> list;
        for (const auto& s : states) {
            auto v = std::make_shared<game::NetworkTransformChangeVo>();
            v->setObjId(std::get<0>(s));
            v->setTimeStamp(std::get<1>(s));
            v->setX(std::get<2>(s));
            v->setY(0);
            v->setZ(std::get<3>(s));
            v->setRy(std::get<4>(s));
            list.push_back(std::move(v));
        }
        r->setCount(static_cast<int32_t>(list.size()));
        r->setTransformList(std::move(list));
        return r;
    }

    game::BattleWarriors* registry = nullptr;
    Warrior* own = nullptr;
    Warrior* rival = nullptr;
    game::NetworkTransformManager* manager = nullptr;
    NetworkTransformInterpolation* interpolator = nullptr;
};

// At 60 and at 1,000 frames a second of test time.
class TransformSyncRate : public TransformSync, public ::testing::WithParamInterface<float> {};

TEST_P(TransformSyncRate, AWalkingOwnHeroIsReportedAtMostEveryFifthOfASecondWithItsPositionThen) {
    engine::Time::SetTestClock(1.0f / GetParam());
    peers::GamePeer fight(FightServer());
    ASSERT_TRUE(game::testing::ConnectToPeer(Client::PVPFightSocket(), fight.port(), [this] { Frame(); }));
    ASSERT_TRUE(fight.WaitForClient(5s));
    EnterBattle();
    EXPECT_EQ(registry->SelfWarriorList, std::vector<Warrior*>{own});
    EXPECT_TRUE(manager->lastStateDic.contains(1001));
    EXPECT_FALSE(manager->lastStateDic.contains(2001));
    world_.Step();
    const size_t before = fight.received().size();
    // One second of walking along +x at 2 m/s, the hero turning as it goes.
    const engine::Vector3 start = Hero(own).position();
    std::vector<engine::Vector3> placed;
    const float t0 = engine::Time::time();
    while (engine::Time::time() - t0 < 1.0f) {
        const float t = engine::Time::time() - t0;
        placed.push_back(start + engine::Vector3(2.0f * t, 0, 0));
        Hero(own).set_position(placed.back());
        Hero(own).set_localEulerAngles(engine::Vector3(0, 90 + 10 * t, 0));
        Frame();
    }
    ASSERT_TRUE(fight.WaitFor(4, 5s, 0xFC15));
    const auto got = fight.received();
    std::vector<float> xs;
    for (size_t i = before; i < got.size(); ++i) {
        if (got[i].id != 0xFC15) continue;
        const Bytes& p = got[i].payload;
        ASSERT_EQ(p.size(), 8u + 4 + 20);  // head, infoCount, one hero
        EXPECT_EQ(Bytes(p.begin(), p.begin() + 16), pvetest::Cat({FightHead(0xFC15), Wire().i32(1).i32(1001).b}));
        const float x = FloatAt(p, 16), y = FloatAt(p, 20), z = FloatAt(p, 24), ry = FloatAt(p, 28);
        // The hero's state of one frame.
        const auto at = std::find_if(placed.begin(), placed.end(), [&](const engine::Vector3& v) {
            return std::fabs(v.x - x) < 1e-4f && std::fabs(v.z - z) < 1e-4f;
        });
        EXPECT_NE(at, placed.end());
        EXPECT_NEAR(y, start.y, 1e-4f);
        EXPECT_NEAR(ry, 90 + 10 * (x - start.x) / 2.0f, 0.01f);
        xs.push_back(x);
    }
    ASSERT_GE(xs.size(), 4u);
    EXPECT_LE(xs.size(), 5u);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i] - xs[i - 1], 2.0f * 0.2f - 1e-3f);  // 0.2 s apart or more
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, TransformSyncRate, ::testing::Values(60.0f, 1000.0f));

// The set-up of a fight in which the player has two armies, 1002 listed before 1001.
Bytes TwoOwnArmies() {
    Wire w;
    w.u8(1).i32(300).i32(40).str("").i32(2);
    w.i32(kLocal).str("Hero").u8(1).i32(0).u8(0).u8(0).i32(2);
    SetUpArmy(w, 1002, false, 6, 4);
    SetUpArmy(w, 1001, true, 4, 4);
    w.i32(kRival).str("Rival").u8(1).i32(0).u8(1).u8(0).i32(1);
    SetUpArmy(w, 2001, true, 16, 16);
    w.i32(0).i32(0).i32(0);
    return w.b;
}

TEST_F(TransformSync, TwoOwnArmiesGoOutInOwnArmyOrderAndNothingWhileTheLinkIsDown) {
    peers::GamePeer fight(FightServer());
    ASSERT_TRUE(game::testing::ConnectToPeer(Client::PVPFightSocket(), fight.port(), [this] { Frame(); }));
    ASSERT_TRUE(fight.WaitForClient(5s));
    auto setUp = std::make_shared<game::CreateBattleDataResp>();
    {
        game::MessageCode code("PVPServer");
        const Bytes bytes = TwoOwnArmies();
        game::ByteReader in(bytes);
        code.getMessageBody(in, std::to_string(0xFC12), *setUp);
    }
    game::RoleData::Instance().PvpRoleId = kLocal;
    game::RoleData::Instance().isFightReconnect = true;
    game::RoleData::Instance().set_RolePvpCreateBattleData(setUp);
    ASSERT_NE(Enter(BattleState::PVP, 9), nullptr);
    game::BattleWarriors& armies = FightMain::s_instance()->getBattleWarriors();
    ASSERT_EQ(armies.SelfWarriorList.size(), 2u);
    Play(0.5f);
    auto uploads = [&] {
        std::vector<Bytes> list;
        for (const auto& r : fight.received())
            if (r.id == 0xFC15) list.push_back(r.payload);
        return list;
    };
    const size_t before = uploads().size();
    // Both move: one upload, the heroes in own-army order.
    std::vector<int32_t> order;
    for (Warrior* w : armies.SelfWarriorList) {
        order.push_back(w->getWarriorData().GetObjId());
        Hero(w).set_position(Hero(w).position() + engine::Vector3(1, 0, 0));
    }
    Play(0.25f);
    ASSERT_TRUE(fight.WaitFor(before + 1, 5s, 0xFC15));
    Bytes p = uploads().back();
    ASSERT_EQ(p.size(), 8u + 4 + 2 * 20);
    EXPECT_EQ(Bytes(p.begin() + 8, p.begin() + 16), Wire().i32(2).i32(order[0]).b);
    EXPECT_EQ(Bytes(p.begin() + 32, p.begin() + 36), Wire().i32(order[1]).b);

    // The link down: a change is neither sent nor repeated later.
    Client::PVPFightSocket().DisconnectNow();
    Client::PVPFightSocket().WaitForCompletions();
    Warrior* first = armies.SelfWarriorList[0];
    Hero(first).set_position(Hero(first).position() + engine::Vector3(1, 0, 0));
    Play(0.5f);
    ASSERT_TRUE(game::testing::ConnectToPeer(Client::PVPFightSocket(), fight.port(), [this] { Frame(); }));
    ASSERT_TRUE(RunUntil([&] { return fight.connectionsAccepted() == 2 && fight.HasClient(); }));
    Play(0.5f);
    const size_t afterRelink = uploads().size();
    EXPECT_EQ(afterRelink, before + 1);  // nothing kept for the new link
    // The next change goes out on the new link.
    Hero(first).set_position(Hero(first).position() + engine::Vector3(0, 0, 1));
    Play(0.25f);
    ASSERT_TRUE(fight.WaitFor(afterRelink + 1, 5s, 0xFC15));
    p = uploads().back();
    EXPECT_EQ(Bytes(p.begin() + 8, p.begin() + 16), Wire().i32(1).i32(first->getWarriorData().GetObjId()).b);
}

// Two passes before a send: the army is queued once, and the upload carries what the later pass
// read.
TEST_F(TransformSync, AnArmyCollectedTwiceBeforeASendGoesOutOnceWithItsLaterState) {
    peers::GamePeer fight(FightServer());
    ASSERT_TRUE(game::testing::ConnectToPeer(Client::PVPFightSocket(), fight.port(), [this] { Frame(); }));
    ASSERT_TRUE(fight.WaitForClient(5s));
    EnterBattle();
    world_.Step();
    manager->collectData.clear();
    const auto uploads = [&] {
        std::vector<Bytes> list;
        for (const auto& r : fight.received())
            if (r.id == 0xFC15) list.push_back(r.payload);
        return list;
    };
    const size_t before = uploads().size();
    engine::Transform& hero = Hero(own);
    const engine::Vector3 start = hero.position();
    hero.set_position(start + engine::Vector3(1, 0, 0));
    manager->LoopCollectPosition();
    hero.set_position(start + engine::Vector3(2, 0, 3));
    hero.set_localEulerAngles(engine::Vector3(0, 45, 0));
    manager->LoopCollectPosition();
    EXPECT_EQ(manager->collectData.size(), 1u);
    manager->sendDataToServer();
    EXPECT_TRUE(manager->collectData.empty());
    ASSERT_TRUE(fight.WaitFor(before + 1, 5s, 0xFC15));
    const Bytes p = uploads().back();
    ASSERT_EQ(p.size(), 8u + 4 + 20);
    EXPECT_EQ(Bytes(p.begin() + 8, p.begin() + 16), Wire().i32(1).i32(1001).b);
    EXPECT_NEAR(FloatAt(p, 16), start.x + 2, 1e-4f);
    EXPECT_NEAR(FloatAt(p, 24), start.z + 3, 1e-4f);
    EXPECT_NEAR(FloatAt(p, 28), 45.0f, 1e-3f);
}

TEST_F(TransformSync, SmallDeadOrBattleLessChangesAreNotUploaded) {
    EnterBattle();
    world_.Step();
    manager->collectData.clear();
    engine::Transform& hero = Hero(own);
    manager->lastStateDic[1001] = NetworkTransform::FromTransform(hero);
    struct Case {
        const char* name;
        std::function<void()> change;
        bool reported;
    } cases[] = {
        {"moved 0.001, not turned", [&] { hero.set_position(hero.position() + engine::Vector3(0.001f, 0, 0)); }, false},
        {"turned 0.01 degrees",
         [&] { hero.set_localEulerAngles(hero.localEulerAngles() + engine::Vector3(0, 0.01f, 0)); },
         true},
        {"moved 0.01", [&] { hero.set_position(hero.position() + engine::Vector3(0, 0, 0.01f)); }, true},
        {"still", [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        manager->LoopCollectPosition();
        EXPECT_EQ(manager->collectData.size(), c.reported ? 1u : 0u);
        manager->collectData.clear();
    }
    // An own army missing from the last states is reported once and gets its entry.
    manager->lastStateDic.erase(1001);
    log_.Clear();
    manager->LoopCollectPosition();
    EXPECT_EQ(manager->collectData.size(), 1u);
    EXPECT_TRUE(manager->lastStateDic.contains(1001));
    EXPECT_EQ(log_.Count("own army 1001 had no last state"), 1u);
    manager->collectData.clear();
    // A dead hero is not reported, whatever it did.
    own->getTroops()->SetDeath();
    hero.set_position(hero.position() + engine::Vector3(1, 0, 0));
    manager->LoopCollectPosition();
    EXPECT_TRUE(manager->collectData.empty());
    // Without the battle root nothing is collected or sent.
    Leave();
    ASSERT_EQ(FightMain::s_instance(), nullptr);
    manager->lastSendTime = -1;
    manager->Update();
    EXPECT_EQ(manager->lastSendTime, -1);
    EXPECT_TRUE(manager->collectData.empty());
}

// What a pass learnt of a hero is not trusted past a death, a revival or the hero object's end:
// each pass after one reads the hero again (the destroyed object's memory is gone by then).
TEST_F(TransformSync, AHerosDeathRevivalAndObjectEndAreSeenByTheNextUpload) {
    EnterBattle();
    world_.Step();
    engine::Transform& hero = Hero(own);
    const auto movedIsReported = [&] {
        manager->collectData.clear();
        hero.set_position(hero.position() + engine::Vector3(1, 0, 0));
        manager->LoopCollectPosition();
        return manager->collectData.size() == 1;
    };
    EXPECT_TRUE(movedIsReported());
    EXPECT_TRUE(movedIsReported());  // the pass that trusts what the first one found
    own->getTroops()->SetDeath();
    EXPECT_FALSE(movedIsReported());
    own->getTroops()->SetRevive();
    EXPECT_TRUE(movedIsReported());
    EXPECT_TRUE(movedIsReported());

    engine::DestroyImmediate(own->getTroops()->GetGameObject());
    world_.Step();
    manager->collectData.clear();
    manager->LoopCollectPosition();
    EXPECT_TRUE(manager->collectData.empty());
}

// The upload reports a change exactly when a distance is beyond the accuracy, as the distances'
// roots would say, also one rounding step either side of it, for squares that fall below the
// smallest normal number or overflow, and for accuracies that no distance is within.
TEST_F(TransformSync, ChangesAreReportedExactlyWhenADistanceIsBeyondTheAccuracy) {
    EnterBattle();
    world_.Step();
    engine::Transform& hero = Hero(own);
    hero.set_localRotation(engine::Quaternion::identity);
    const engine::Vector3 position = hero.position();
    const engine::Vector3 angles = hero.localEulerAngles();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float accuracies[] = {0.002f, 0.5f, 7.0f, 1e-20f, 1e-30f, 3e19f, 0.0f, -0.0f, -1.0f, kInf,
                                std::numeric_limits<float>::quiet_NaN()};
    int reportedCount = 0;
    int quietCount = 0;
    for (const float accuracy : accuracies) {
        manager->accuracy = accuracy;
        std::vector<engine::Vector3> offsets = {engine::Vector3(0, 0, 0), engine::Vector3(1, 0, 0)};
        if (std::isfinite(accuracy) && accuracy > 0) {
            for (const float start : {accuracy, accuracy / std::sqrt(2.0f)}) {
                float below = start;
                float above = start;
                for (int step = 0; step < 4; ++step) {
                    below = std::nextafter(below, 0.0f);
                    above = std::nextafter(above, kInf);
                }
                for (float o = below; o <= above; o = std::nextafter(o, kInf))
                    offsets.push_back(start == accuracy ? engine::Vector3(o, 0, 0) : engine::Vector3(o, o, 0));
            }
        }
        for (const engine::Vector3& offset : offsets) {
            SCOPED_TRACE(::testing::Message() << "accuracy " << accuracy << ", offset " << offset.x << " " << offset.y);
            NetworkTransform last = NetworkTransform::FromTransform(hero);
            last.angleRotation = angles + offset;
            manager->lastStateDic[1001] = last;
            manager->collectData.clear();
            manager->LoopCollectPosition();
            const bool within = engine::Vector3::Distance(last.position, position) <= accuracy &&
                                engine::Vector3::Distance(last.angleRotation, angles) <= accuracy;
            EXPECT_EQ(manager->collectData.size(), within ? 0u : 1u);
            (within ? quietCount : reportedCount)++;
        }
    }
    manager->collectData.clear();
    manager->accuracy = 0.002f;
    EXPECT_GT(reportedCount, 20);  // both sides of each boundary were met
    EXPECT_GT(quietCount, 20);
}

TEST_F(TransformSync, TheRemoteHeroIsPlayedBackBehindTheNetworkClock) {
    EnterBattle();
    world_.Step();
    for (auto [ping, back] : std::initializer_list<std::pair<double, double>>{
             {0, 50}, {49.9, 50}, {50, 100}, {199.9, 200}, {200, 400}, {599.9, 600}, {600, 1000}})
        EXPECT_EQ(NetworkTransformInterpolation::BackTimeFor(ping), back) << ping;
    // The clock as its answers set it: a request this frame, one earlier round trip of 240 and
    // this answer's of 0 give the mean 120 (back time 200); the server's 1190 plus half of it
    // is now 1250.
    clock->Init();
    Frame();
    clock->CalculateAveragePing(240);
    clock->Synchronize(1190);
    ASSERT_DOUBLE_EQ(clock->AveragePing(), 120);
    const double now = clock->NetworkTime();
    ASSERT_DOUBLE_EQ(now, 1250);
    game::Troops& hero = *rival->getTroops();
    auto state = [](double stamp, float x, float ry) {
        return NetworkTransform::Create(engine::Vector3(x, 0, 10), engine::Vector3(0, ry, 0), stamp);
    };
    enum class Expect { Target, Recorded, Untouched };
    struct Case {
        const char* name;
        std::vector<NetworkTransform> states;  // in arrival order
        float x, heading;                      // the expected target x and heading
        Expect expect = Expect::Target;
        std::function<void()> before = [] {};
    } cases[] = {
        {"halfway", {state(1000, 4, 0), state(1100, 8, 90)}, 6, 45},  // render time 1050: t 0.5
        {"one state", {state(now + 500, 7, 30)}, 7, 30},
        {"render time before every state", {state(now + 100, 3, 10), state(now + 200, 9, 20)}, 3, 10},
        {"equal stamps", {state(now - 100, 5, 0), state(now - 100, 9, 90)}, 5, 0},
        {"past the newest", {state(now - 400, 2, 0), state(now - 300, 4, 60)}, 4, 60},
        {"a late state is the newest", {state(now - 150, 8, 0), state(now - 250, 4, 0)}, 4, 0},
        {"kicked hero records itself",
         {state(now - 250, 4, 0), state(now - 150, 8, 90)},
         0,
         0,
         Expect::Recorded,
         [&] { hero.SetKick(true); }},
        {"single soldier kicked plays on",
         {state(now - 250, 4, 0), state(now - 150, 8, 90)},
         6,
         45,
         Expect::Target,
         [&] {
             hero.SetKick(true);
             rival->getWarriorData().isSingleSoldier = true;
         }},
        {"skill that needs its object",
         {state(now - 250, 4, 0), state(now - 150, 8, 90)},
         0,
         0,
         Expect::Untouched,
         [&] {
             static game::CSVSkillInfo row;
             row.needObject = 1;
             rival->currentSkill = std::make_shared<game::WarriorSkill>();
             rival->currentSkill->csvSkillInfo = &row;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        interpolator->StopReceiving();
        interpolator->StartReceiving();
        hero.SetKick(false);
        rival->getWarriorData().isSingleSoldier = false;
        rival->currentSkill.reset();
        hero.SetTargetPos(engine::Vector3(-1, 0, -1));
        hero.GetTransform()->set_localEulerAngles(engine::Vector3(0, 180, 0));
        for (const NetworkTransform& s : c.states) interpolator->ReceivedTransform(s);
        c.before();
        const engine::Vector3 placedAt = hero.GetTransform()->position();
        interpolator->Update();
        EXPECT_EQ(hero.GetTransform()->position(), placedAt);  // never placed
        switch (c.expect) {
            case Expect::Target:
                EXPECT_NEAR(hero.GetTargetPos().x, c.x, 1e-3f);
                EXPECT_NEAR(hero.GetTargetPos().z, 10, 1e-3f);
                EXPECT_NEAR(hero.GetTransform()->eulerAngles().y, c.heading, 1e-2f);
                break;
            case Expect::Recorded:
                EXPECT_EQ(interpolator->statesCount, static_cast<int32_t>(c.states.size()) + 1);
                EXPECT_EQ(interpolator->bufferedStates[0].position, placedAt);
                EXPECT_EQ(hero.GetTargetPos(), engine::Vector3(-1, 0, -1));
                break;
            case Expect::Untouched:
                EXPECT_EQ(hero.GetTargetPos(), engine::Vector3(-1, 0, -1));
                break;
        }
    }
    // 21 states keep the newest 20; stopping forgets them; nothing is taken while stopped.
    for (int i = 0; i < 21; ++i) interpolator->ReceivedTransform(state(i, static_cast<float>(i), 0));
    EXPECT_EQ(interpolator->statesCount, 20);
    EXPECT_EQ(interpolator->bufferedStates[0].timeStamp, 20);
    EXPECT_EQ(interpolator->bufferedStates[19].timeStamp, 1);
    interpolator->StopReceiving();
    interpolator->ReceivedTransform(state(30, 1, 0));
    interpolator->StartReceiving();
    EXPECT_EQ(interpolator->statesCount, 0);
}

TEST_F(TransformSync, TheRelayReachesRemoteArmiesAtOnceForOwnAndNeverUnknownOnes) {
    peers::GamePeer fight(FightServer());
    ASSERT_TRUE(game::testing::ConnectToPeer(Client::PVPFightSocket(), fight.port(), [this] { Frame(); }));
    ASSERT_TRUE(fight.WaitForClient(5s));
    // Outside a battle the relay is ignored.
    receiver->OnTransformChangeResp(0xFC16, nullptr, Relay({{2001, 1000, 1, 1, 0}}));
    EnterBattle();
    world_.Step();
    interpolator->StopReceiving();
    interpolator->StartReceiving();
    clock->CalculateAveragePing(120);  // shown 200 ms behind the clock
    // The fight runs (the re-entry completes), so heroes walk.
    game::MessageDispatcher::Instance().FireReConnectGameComplete();
    ASSERT_TRUE(RunUntil([] {
        return FightMain::s_instance()->getCurrentBattleState() != game::StateID::BT_SID_SHOW_AROUND;
    }));
    const double now = clock->NetworkTime();
    // Four stamped states of the rival's hero, 50 ms apart, the last one 100 ms in the future.
    Push(fight, 0xFC16,
         Relay({{2001, static_cast<int64_t>(now - 50), 10, 12, 0},
                {9999, static_cast<int64_t>(now), 1, 1, 0},
                {1001, static_cast<int64_t>(now), 6, 7, 45},
                {2001, static_cast<int64_t>(now), 11, 12, 0}}));
    Push(fight, 0xFC16,
         Relay({{2001, static_cast<int64_t>(now + 50), 12, 12, 0}, {2001, static_cast<int64_t>(now + 100), 13, 12, 0}}));
    // Own army: placed at once. The kept receivers deliver in their frame step, so the hero may
    // have taken one frame's step of its own walk by the time the frame ends.
    ASSERT_TRUE(RunUntil([&] {
        return std::fabs(Hero(own).position().x - 6) < 0.25f && std::fabs(Hero(own).position().z - 7) < 0.25f;
    }));
    EXPECT_NEAR(Hero(own).localEulerAngles().y, 45, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return interpolator->statesCount == 4; }));
    Frame();
    // The hero's target follows the states 200 ms behind the clock, to the last: x runs from 10
    // at stamp now - 50 to 13 at now + 100, 50 ms a unit.
    // (The target read after a frame is the one of that frame or, at most, of the one before.)
    std::vector<float> targets;
    auto along = [&](double render) { return std::clamp(10 + (render - (now - 50)) / 50, 10.0, 13.0); };
    const double frame = 1000.0 * world_.frameTime();
    ASSERT_TRUE(RunUntil([&] {
        const float x = rival->getTroops()->GetTargetPos().x;
        const double render = clock->NetworkTime() - 200;
        EXPECT_GE(x, along(render - frame) - 0.02) << "render time " << render - now;
        EXPECT_LE(x, along(render) + 0.02) << "render time " << render - now;
        targets.push_back(x);
        return std::fabs(x - 13) < 1e-3f;
    }));
    EXPECT_GT(std::count_if(targets.begin(), targets.end(), [](float x) { return x > 10.01f && x < 12.99f; }), 0);
    // The hero walks there by its own movement.
    ASSERT_TRUE(RunUntil([&] {
        const engine::Vector3 at = Hero(rival).position();
        return std::fabs(at.x - 13) < 0.1f && std::fabs(at.z - 12) < 0.1f;
    }, 10.0f));
    // A state with a coordinate that is not finite is dropped, logged once per army.
    log_.Clear();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    receiver->OnTransformChangeResp(0xFC16, nullptr, Relay({{2001, 1, nan, 0, 0}, {2001, 2, 0, 0, INFINITY}}));
    EXPECT_EQ(interpolator->statesCount, 4);
    EXPECT_EQ(log_.Count("relayed state not finite"), 1u);
}

}  // namespace
}  // namespace rtfight::transform_sync_test
