// Figures walking the city on the test clock: the NPC patrol route and the players' route, the
// path follower's arrivals, the walks to NPCs by number, the mission NPC of a task, and the
// gate's opening level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "CityWorld.h"
#include "city/OtherRoleController.h"
#include "city/RoleController.h"
#include "city/SceneNpcPatrol.h"
#include "city/SceneRolePatrol.h"
#include "city/SceneTransmitFm.h"
#include "model/ClientMessage.h"
#include "platform/engine/Random.h"

namespace game::citytest::city_walk_test {
namespace {

using engine::Vector3;

bool Near(const Vector3& a, const Vector3& b, float e = 1e-3f) { return Vector3::Distance(a, b) < e; }

class CityWalkTest : public CityWorld {
protected:
    engine::GameObject* Obj(const std::string& name) const { return world.FindAny(name); }
    Vector3 At(const std::string& name) const { return Obj(name)->transform()->position(); }
    // An NPC object of that number the city did not build from its rows.
    engine::GameObject* ExtraNpc(int32_t no, Vector3 at, float face) {
        engine::GameObject* go = engine::GameObject::Create("npc_" + std::to_string(no));
        go->transform()->set_position(at);
        go->transform()->set_rotation(engine::Quaternion::Euler(0, face, 0));
        SceneData::Instance().AddNpcObj(no, go);
        return go;
    }
};

TEST_F(CityWalkTest, AnNpcWalksItsRoutePointByPointWithEachPointsIdleTime) {
    ASSERT_NE(EnterCity({Role(kOwnId, "Me", 30000001)}), nullptr);
    // NPC 10001 stands at (3, 0, 4); its route: (-3, 0, 5) idle 5 s at speed 2, (-6, 0, 5)
    // idle 1 s at 2, (-6, 0, 8) idle 3 s at 1; then again from the first. So: idle to 5 s,
    // walking to 8.04 s, idle to 9.04 s, walking to 10.54 s, idle to 13.54 s, walking to
    // 16.54 s, idle to 21.54 s, walking back to the first point by 23.66 s.
    struct Check {
        float at;  // seconds after the start
        Vector3 where;
    };
    float now = 0.0f;
    for (const Check& c : {Check{4.5f, {3, 0, 4}}, Check{8.6f, {-3, 0, 5}}, Check{11.0f, {-6, 0, 5}},
                           Check{13.2f, {-6, 0, 5}}, Check{17.0f, {-6, 0, 8}}, Check{21.2f, {-6, 0, 8}},
                           Check{24.2f, {-3, 0, 5}}}) {
        world.Advance(c.at - now);
        now = c.at;
        EXPECT_TRUE(Near(At("npc_10001"), c.where)) << c.at << " s";
    }
}

TEST_F(CityWalkTest, ARouteWithUnequalListsWalksOnlyThePointsAllListsDescribe) {
    SceneData::Instance().SaveCurSceneNo(77);
    ScenePatrolInfo scene;
    scene.sceneNo = 77;
    ScenePatrolInfo::PointInfo route;
    route.npcNo = 5;
    route.pointList = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    route.idleTimeList = {1, 1};
    route.moveSpeedList = {10, 10, 10};
    scene.npcPointInfoList.push_back(route);
    ScenePatrolInfo::PointInfo empty;
    empty.npcNo = 6;
    scene.npcPointInfoList.push_back(empty);
    XmlFile::Instance().AddScenePatrolInfo(scene);

    testsupport::LogCapture log;
    engine::GameObject* npc = engine::GameObject::Create("npc_5");
    npc->AddComponent<SceneNpcPatrol>()->SetNpcNo(5);
    float farthest = 0.0f;
    for (int i = 0; i < 300; ++i) {
        world.Step();
        farthest = std::max(farthest, npc->transform()->position().x);
    }
    EXPECT_NEAR(farthest, 2.0f, 1e-3f);  // never the third point
    EXPECT_EQ(log.Count("differ in length"), 1u);
    engine::GameObject* still = engine::GameObject::Create("npc_6");
    still->AddComponent<SceneNpcPatrol>()->SetNpcNo(6);  // no point left: no patrol
    world.Step();
    EXPECT_EQ(still->GetComponent<SceneNpcPatrol>(), nullptr);
}

TEST_F(CityWalkTest, OtherPlayersWanderBetweenRoutePointsAlsoWhenHidden) {
    engine::Random::InitState(7);
    graphics->set_roleAmountLimit(GraphicsQualityManager::RoleAmountLimit::Low);
    SceneData::RoleList roles{Role(kOwnId, "Me", 30000001, {0, 0, -5})};
    for (int64_t id = 100; id < 108; ++id) roles.push_back(Role(id, "r", 30000002, {-2, 0, 0}));
    ASSERT_NE(EnterCity(roles), nullptr);
    // The players' route: (1, 0, 2) idle 2 s and (4.5, 0, -2) idle 0 s.
    const Vector3 points[] = {{1, 0, 2}, {4.5f, 0, -2}};
    std::set<int64_t> arrived;
    for (int frame = 0; frame < 600; ++frame) {
        world.Step();
        for (int64_t id = 100; id < 108; ++id) {
            engine::GameObject* figure = Obj("other_" + std::to_string(id));
            if (!figure->GetComponent<OtherRoleController>()->arrivePoint) continue;
            const Vector3 p = figure->transform()->position();
            if (Near(p, {-2, 0, 0})) continue;  // not walked yet
            EXPECT_TRUE(Near(p, points[0]) || Near(p, points[1])) << id << " at " << p.x << "," << p.z;
            arrived.insert(id);
        }
    }
    EXPECT_EQ(arrived.size(), 8u);  // the hidden ones (sixth and later) walk too
    EXPECT_FALSE(Obj("other_106")->transform()->Find("Model")->gameObject()->activeSelf());
    EXPECT_TRUE(Near(At("self_31"), {0, 0, -5}));  // the own role does not patrol
}

TEST_F(CityWalkTest, TheFollowerArrivesPlacesAndForgets) {
    ASSERT_NE(EnterCity({Role(kOwnId, "Me", 30000001), Role(40, "Ann", 30000002, {0, 0, 0})}), nullptr);
    engine::GameObject* ann = Obj("other_40");
    engine::Destroy(ann->GetComponent<SceneRolePatrol>());
    auto* follower = ann->GetComponent<OtherRoleController>();
    world.Step();
    std::vector<int32_t> ends;
    auto record = OtherRoleController::AutoPathEndHandler(this, [&](int32_t npc, std::any) { ends.push_back(npc); });

    // A target within one step: reached and arrived in that frame.
    follower->SetTargetPos(0.05f, 0, 0);
    follower->SetAutoPathEndEvent(record, 9, {});
    world.Step();
    EXPECT_TRUE(Near(At("other_40"), {0.05f, 0, 0}));
    EXPECT_EQ(ends, std::vector<int32_t>{9});
    world.Step(3);
    EXPECT_EQ(ends.size(), 1u);  // runs again only after a new target

    // No path (a target inside the wall's cells is unreachable): arrival at once.
    follower->SetTargetPos(8.5f, 0, 0);
    world.Step();
    EXPECT_EQ(ends.size(), 2u);

    // Disabling forgets the handler and its values.
    follower->set_enabled(false);
    EXPECT_EQ(follower->targetNpcId, 0);
    EXPECT_TRUE(follower->On_AutoPathEnd.Empty());
    follower->set_enabled(true);

    // An inactive figure is placed at once; its walk state stays.
    ann->SetActive(false);
    follower->SetTargetPos(3, 0, 3);
    EXPECT_TRUE(Near(At("other_40"), {3, 0, 3}));
    EXPECT_TRUE(follower->arrivePoint);
    ann->SetActive(true);

    // A figure destroyed while walking calls nobody.
    follower->SetTargetPos(-5, 0, -5);
    follower->SetAutoPathEndEvent(record, 11, {});
    world.Step(3);
    engine::Destroy(ann);
    world.Step(200);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(CityWalkTest, WalksToNpcsEndWhereTheirNumberSays) {
    SceneMain* city = EnterCity({Role(kOwnId, "Me", 30000001, {0, 0, -3})});
    ASSERT_NE(city, nullptr);
    RoleController* role = city->roleController;
    engine::Transform* self = Obj("self_31")->transform();
    auto target = [&] { return self->gameObject()->GetComponent<OtherRoleController>()->targetPos; };
    testsupport::LogCapture log;
    engine::Random::InitState(11);

    // 34300107: from farther than 1.5, a point within 1.5 of it; from nearer, the role's own place.
    engine::GameObject* spinner = ExtraNpc(34300107, {-8, 0, -8}, 0);
    for (float from : {3.0f, 1.0f}) {
        self->set_position({-8 + from, 0, -8});
        role->AutoPathToNpc(34300107, {});
        if (from > 1.5f) {
            EXPECT_LE(Vector3::Distance(target(), spinner->transform()->position()), 1.5f + 1e-4f);
        } else {
            EXPECT_TRUE(Near(target(), self->position()));
        }
    }
    // The four turned NPCs: 1 to 2 in front of them, within 90 degrees of their facing, which
    // they keep; from within 2, the role's own place.
    for (int32_t no : {34300103, 34300104, 34300106, 34300110}) {
        engine::GameObject* npc = ExtraNpc(no, {-10, 0, 10}, 90);
        self->set_position({-14, 0, 10});
        role->AutoPathToNpc(no, {});
        const Vector3 d = target() - npc->transform()->position();
        EXPECT_GE(d.magnitude(), 1.0f - 1e-4f) << no;
        EXPECT_LE(d.magnitude(), 2.0f + 1e-4f) << no;
        EXPECT_GE(d.x, -1e-4f) << no;  // on the side it faces (+x)
        EXPECT_EQ(npc->transform()->rotation(), engine::Quaternion::Euler(0, 90, 0)) << no;
        self->set_position({-9, 0, 10});
        role->AutoPathToNpc(no, {});
        EXPECT_TRUE(Near(target(), self->position())) << no;
    }
    // Any other NPC: two units in front, even when the role stands next to it.
    self->set_position({6, 0, -1});
    role->AutoPathToNpc(10003, 5);  // arena keeper at (6, 0, -2), facing west
    EXPECT_TRUE(Near(target(), {4, 0, -2}));
    ASSERT_TRUE(world.RunUntil([&] { return log.Contains("function of NPC 10003"); }, 5.0f));

    // A number the city lacks: its log line only.
    role->AutoPathToNpc(4242, {});
    EXPECT_TRUE(log.Contains("该场景无法找到NPC：4242"));
}

TEST_F(CityWalkTest, AMissionTaskWalksToItsConditionsNpcOrThroughTheGate) {
    SceneMain* city = EnterCity({Role(kOwnId, "Me", 30000001)});
    ASSERT_NE(city, nullptr);
    TaskInfo talk;
    talk.No = 9001;
    talk.FinishCondition = "visit-4-10008-1001";  // condition 4: talk to NPC 10008 of city 1001
    talk.NPCNo = {10001, 1001};
    ASSERT_EQ(TaskInfo::GetCondition(talk.FinishCondition).No, 4);
    talk.m_NPCTalkSequence = 1;
    city->roleController->AutoPathToMissionNpc(talk);
    EXPECT_EQ(city->roleController->targetNpcNo, 10008);

    talk.m_NPCTalkSequence = 2;  // the task's own NPC
    city->roleController->AutoPathToMissionNpc(talk);
    EXPECT_EQ(city->roleController->targetNpcNo, 10001);

    talk.NPCNo = {10008, 1002};  // in another city: through the gate
    city->roleController->AutoPathToMissionNpc(talk);
    EXPECT_EQ(city->roleController->targetNpcNo, 10006);
    EXPECT_EQ(SceneData::Instance().scTargetCityNo, 1002);
    EXPECT_EQ(SceneData::Instance().scTargetNpcFunc, SceneNpcInfo::Function::MissionNpc);

    testsupport::LogCapture log;
    talk.NPCNo = {0, 0};
    city->roleController->AutoPathToMissionNpc(talk);
    EXPECT_TRUE(log.Contains("task 9001 names no city or NPC"));
}

TEST_F(CityWalkTest, TheGateOpensFromItsLevelAndFiresOncePerEntry) {
    XmlFile::Instance().AddFunctionOpenInfo({16, "世界地图", "rolelv-10", ""});
    testsupport::LogCapture log;
    SceneMain* city = EnterCity({Role(kOwnId, "Me", 30000001, {1.5f, 0, -10.5f})});  // on the square's corner
    ASSERT_NE(city, nullptr);
    world.Step(3);
    auto* gate = Obj("npc_10006")->GetComponent<SceneTransmitFm>();
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->enabled());  // the main hero is below level 10
    EXPECT_FALSE(log.Contains("function of NPC 10006"));

    HeroData::Instance().GetMainHeroInfoRe()->setHeroLevel(10);
    ClientMessage::DispatchMainHeroUpgradeEvent();
    world.Step(3);
    EXPECT_TRUE(gate->enabled());
    EXPECT_EQ(log.Count("function of NPC 10006"), 1u);  // |dx| = |dz| = range counts as inside
    Obj("self_31")->transform()->set_position({0, 0, -5});
    world.Step(2);
    Obj("self_31")->transform()->set_position({0, 0, -12});
    world.Step(2);
    EXPECT_EQ(log.Count("function of NPC 10006"), 2u);
}

}  // namespace
}  // namespace game::citytest::city_walk_test
