// Walking the shipped world map against a game server on 127.0.0.1, on the test clock: the
// camera's taps and drags at screen points, its rest query and flights; the own role's walk on
// the scripted path service (reports, reach distance, speed, pause points and their resume, the
// escort and its end on the way, arrivals by target) and on the map's grid; other roles, patrols
// and role taps.
#include <cmath>
#include <cstring>

#include "city/SceneData.h"
#include "core/TimerManager.h"
#include "features/hero/HeroAvatarMgr.h"
#include "features/worldmap/WorldMapCamera.h"
#include "features/worldmap/WorldMapCiTanPanel.h"
#include "features/worldmap/WorldMapDataScreens.h"
#include "features/worldmap/WorldMapInfoPanels.h"
#include "features/worldmap/WorldMapOthers.h"
#include "features/worldmap/WorldMapTimeDownPanel.h"
#include "model/HeroData.h"
#include "model/TaskData.h"
#include "net/records/FightServerRecords.h"
#include "net/records/TaskRecords.h"
#include "peers/EscortScripts.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Camera.h"
#include "platform/kits/PathFinding.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "uibase/SystemInfoPanel.h"
#include "worldmap/MapPeer.h"

namespace game::worldmaptest::world_map_walk_test {
namespace {

using engine::Vector2;
using engine::Vector3;

// The half in x is deliberate. The entry query is expected to carry 120 for it, which shows that
// the position is cut to a whole number on its way out.
constexpr Vector3 kStart{120.5f, 0.0f, 80.0f};  // city 1's route point

// The common path of the tests: Enter puts roles in the cache and loads the map, a test installs
// `paths` as the seeker's service to answer walks in a scripted order, and the frames stepped on
// `world` move the roles. What the client sent is then read back from the peer by message number,
// so counts run on for the whole test, across scene reloads too.
class WorldMapWalkTest : public WorldMapPeerTest {
protected:
    // The seeker's queue and the escort route are static and outlive a test, so they are emptied
    // here as well as in TearDown. Level 30 lies above the limits that the tests probe with 9 and
    // 19, and race 1 is the own race that the task marker and battleType 4 checks compare with.
    void SetUp() override {
        WorldMapPeerTest::SetUp();
        kits::Seeker::ClearPending();
        WorldMapSelfMoveController::ClearEscortPath();
        SetLevel(30);
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleRace(1);
        RoleData::Instance().set_RoleInfoResp(info);
    }
    // The service goes first: the seeker holds a pointer to the fixture's `paths`, which dies with
    // the fixture. The base tear-down comes last, after this class's own state is gone.
    void TearDown() override {
        kits::Seeker::SetService(nullptr);
        kits::Seeker::ClearPending();
        WorldMapSelfMoveController::ClearEscortPath();
        RoleData::Instance().set_RoleInfoResp(nullptr);
        WorldMapPeerTest::TearDown();
    }
    // Writes to the shared main hero record and does nothing when there is no main hero. A test
    // that lowers the level and then goes on to another case has to set 30 again itself.
    static void SetLevel(int16_t level) {
        if (auto info = HeroData::Instance().GetMainHeroInfoRe()) info->setHeroLevel(level);
    }
    // The map entered with the own role at `at` (and the given other roles), its start run and
    // the start's query taken.
    WorldMapMain* Enter(Vector3 at = kStart, const std::vector<std::shared_ptr<MapRolePointRe>>& others = {},
                        uint8_t status = 0) {
        // The cache is filled before EnterMap, because the roles that the scene builds on entry
        // are taken from it. A role added later would have no object from the start.
        WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), wm::Role(kOwnId, "Me", 30000001, at.x, at.z, status));
        for (const auto& r : others) WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), r);
        WorldMapMain* map = EnterMap();
        EXPECT_TRUE(Sent(0xAC15, 1));
        if (!keepPatrols) kits::Seeker::ClearPending();  // the patrols wait: the scripted answers are the walk's
        return map;
    }
    // Looks the role up afresh on each call, so the answer follows a scene reload. It is null when
    // the own role is not in the scene, which the tests check after entering anew.
    WorldMapSelfMoveController* Walker() const {
        engine::GameObject* self = world.FindAny("self_31");
        return self ? self->GetComponent<WorldMapSelfMoveController>() : nullptr;
    }
    // Needs the own role in the scene, as the lookup is used without a check.
    Vector3 Own() const { return world.FindAny("self_31")->transform()->position(); }
    // Projects with the main camera as it stands at the call, so the point fits the floor position
    // only until the camera moves. Take it right before the tap.
    static Vector2 Screen(const Vector3& world) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    // Press and release fall in separate frames, so the camera sees a press that is held and then
    // let go, with no movement between them.
    void TapAt(Vector2 p) {
        world.PointerDown(p);
        world.Step();
        world.PointerUp(p);
        world.Step();
    }
    // A marker request behind everything sent so far: when it has arrived, so has all before it.
    // Waited for in wall time without frames, so no game time passes meanwhile.
    bool Flush() {
        // A marker that timed out may still arrive later, and it must not be taken for the next
        // one. With 2 arrived and 1 in flight the wait is for the 4th, so the late 3rd alone does
        // not end it.
        const size_t before = Count(0xAC12) + markersInFlight;
        // The marker is the same request as an arrival at an NPC, here with number 0. Each Flush
        // therefore adds one to the 0xAC12 count, which tests counting arrivals have to allow for.
        SceneMsgSender::WorldMapReachNpc(0);
        if (peer.WaitFor(before + 1, 5s, 0xAC12)) return true;
        ++markersInFlight;
        return false;
    }
    // The x and z of each 0xAC06 report, in order.
    std::vector<Vector2> Reports() const {
        std::vector<Vector2> out;
        // The two coordinates are the last eight bytes of the payload, so they are read from its
        // end and the length of the head does not matter. A payload shorter than eight bytes would
        // break the index.
        for (const Bytes& p : Payloads(0xAC06)) {
            auto f = [&](size_t at) {
                uint32_t u = 0;
                // Builds the float's bits with the high byte first: 42 F1 00 00 becomes
                // 0x42F10000, which is 120.5. The bits are then copied rather than converted,
                // since a cast would turn the integer's value into a float.
                for (size_t i = 0; i < 4; ++i) u = (u << 8) | p[p.size() - 8 + at + i];
                float v;
                std::memcpy(&v, &u, 4);
                return v;
            };
            // The world's z lands in the vector's y, so comparisons on reports use y for z.
            out.emplace_back(f(0), f(4));
        }
        return out;
    }
    // Answers searches from `results` in order, one per request, and keeps the requests for
    // checking; with no result left a search fails. It has no effect until a test passes it to
    // SetService, and assigning {} to it empties both lists while the installed pointer stays
    // good.
    kits::ScriptedPathService paths;
    // Read inside Enter, so it has to be set before that call.
    bool keepPatrols = false;
    // Markers whose wait ran out, added to the number the next Flush waits for.
    size_t markersInFlight = 0;
};

// ---- the route graph ---------------------------------------------------------------------------

// The shipped roads: path 1 c1-101-102-c10001 (links 101->102, 102->c10001), path 2 c1-201-202-c2
// (link 201->202), path 3 102-301-302.
TEST_F(WorldMapWalkTest, TheRouteGraphNamesLocatesAndSnapsThePoints) {
    WorldMapMain* map = Enter();
    ASSERT_NE(map, nullptr);
    const Vector3 c1 = kStart, p101{160, 0, 100}, p102{200, 0, 140}, c2{-60, 0, -40.5f}, p301{260, 0, 120};
    EXPECT_EQ(map->GetPointPos(102), p102);
    EXPECT_EQ(map->GetPointPos(10001), Vector3(240, 0, 180));
    // An unknown point answers with the zero vector and a log line naming it, so a caller cannot
    // tell it from a point at the origin by the value alone.
    EXPECT_EQ(map->GetPointPos(777), Vector3::zero);
    EXPECT_TRUE(trace.Contains("777"));
    EXPECT_EQ(map->GetOnPathNoList(p102), (std::vector<int32_t>{1, 3}));

    struct Snap {
        Vector3 tap, expected;
    };
    // The snap reaches less than 30. From z -10.5 to city 2 at -40.5 is exactly 30 and gives no
    // point, from -10.6 it is 29.9 and snaps. The third tap is about 1.4 from point 101.
    for (const Snap& c : {Snap{{-60, 0, -10.5f}, WorldMapMain::kNoPoint}, Snap{{-60, 0, -10.6f}, c2},
                          Snap{{161, 0, 101}, p101}}) {
        EXPECT_EQ(map->GetNearestPoint(c.tap), c.expected) << c.tap.x << ", " << c.tap.z;
    }

    struct Start {
        std::vector<Vector3> path;
        int32_t cur, expected;
    };
    const Vector3 off{0, 0, 0};
    // The current path is given as 9, which no road has, so a 9 in the answer means it was kept.
    // From off the roads, point 301 lies on path 3 alone and decides it, while city 1 lies on
    // paths 1 and 2 and leaves the 9. From point 102, on paths 1 and 3, the path shared with the
    // next point wins. A single position has no direction and gives 0.
    for (const Start& c : {Start{{c2, c1}, 9, 2}, Start{{off, c1}, 9, 9}, Start{{off, p301}, 9, 3},
                           Start{{p102, p301}, 9, 3}, Start{{p102, c1}, 9, 1}, Start{{p102}, 9, 0}}) {
        EXPECT_EQ(map->GetStartPathNo(c.path, c.cur), c.expected) << c.path.size() << " points, expected " << c.expected;
    }

    EXPECT_TRUE(map->IsPathPoint(p101));
    // Here x is off by 0.05 and z by 0.09, each below 0.1, though the straight distance is about
    // 0.103. Further down a difference of 0.11 in x alone is already unequal.
    EXPECT_TRUE(map->IsPathPoint({240.05f, 7, 179.91f})) << "a link's end; height ignored";
    // City 1 is the first point of two roads but the end of no link, so it counts as a city point
    // and not as a path point. Link point 101 is the reverse.
    EXPECT_FALSE(map->IsPathPoint(c1));
    EXPECT_TRUE(map->IsCityPoint(c1));
    EXPECT_FALSE(map->IsCityPoint(p101));
    EXPECT_FALSE(WorldMapMain::WorldMapPointEqual(c1, {c1.x + 0.11f, 0, c1.z}));
    EXPECT_EQ(map->GetOnPathNo({180, 0, 120}), 1) << "on the link 101->102";
    // Point 102 belongs to paths 1 and 3, as the list query above shows. The query for a single
    // number answers with 1.
    EXPECT_EQ(map->GetOnPathNo(p102), 1) << "at the link's end";
    EXPECT_EQ(map->GetOnPathNo({120, 0, 40}), 0);
}

// A path whose name carries no number is left out of the graph (0 means "on no path" to the
// walks), logged; a point name that is no number is left out of its path.
TEST_F(WorldMapWalkTest, APathOrPointWithoutItsNumberIsSkippedAndLogged) {
    WorldMapMain* map = Enter();
    ASSERT_NE(map, nullptr);
    engine::GameObject* roads = engine::GameObject::Create("Roads");
    // The position is set after the parent, so it is the world position whatever the parent's own
    // place. The path objects themselves stand at the origin.
    auto add = [](engine::Transform* parent, const char* name, Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent, false);
        go->transform()->set_position(at);
        return go->transform();
    };
    const Vector3 shared{10, 0, 10}, lone{20, 0, 20}, unnamed{30, 0, 30};
    // Both faulty paths hold the same two points. 501 appears in path_4 as well and must survive
    // there, while 502 exists only in the skipped paths and so must not be known to the graph at
    // all.
    for (const char* name : {"path", "path_x"}) {
        engine::Transform* path = add(roads->transform(), name, {});
        add(path, "501", shared);
        add(path, "502", lone);
    }
    engine::Transform* four = add(roads->transform(), "path_4", {});
    add(four, "501", shared);
    add(four, "stone", unnamed);
    map->InitPath(roads->transform());
    // Entering the map had already read the shipped roads. One entry here shows that InitPath
    // replaces the earlier list instead of adding to it.
    ASSERT_EQ(map->pathList.size(), 1u);
    EXPECT_EQ(map->pathList[0].no, 4);
    EXPECT_EQ(map->pathList[0].pointNoList, (std::vector<int32_t>{501}));
    EXPECT_EQ(map->GetOnPathNoList(shared), (std::vector<int32_t>{4}));
    EXPECT_TRUE(map->GetOnPathNoList(lone).empty());
    EXPECT_EQ(map->GetPointPos(502), Vector3::zero);
    EXPECT_TRUE(trace.Contains("\"path\" has no number; skipped"));
    EXPECT_TRUE(trace.Contains("\"path_x\" has no number; skipped"));
    EXPECT_TRUE(trace.Contains("\"stone\" has no number; skipped"));
    // The extra tree was made by hand and belongs to no fixture helper, so the test removes it
    // itself.
    engine::DestroyImmediate(roads);
}

// ---- the camera -------------------------------------------------------------------------------

TEST_F(WorldMapWalkTest, TheCameraTellsTapsFromDragsAndRefusesTapsItMustNotWalk) {
    struct Case {
        const char* name;
        std::function<void(WorldMapWalkTest&)> arrange;
        Vector3 at;           // the floor point pressed
        float drag;           // pixels moved to the right while held
        bool walks;
        const char* tipKey;   // a word tip shown instead, or nullptr
    };
    // The floor point (118, 78) is about 3.2 from city 1 and snaps to it, whereas (125, 112) is
    // about 32 from city 1 and 37 from point 101, out of reach of both. Each refused tap has its
    // own tip or none, so a case tells the reasons apart and not just that nobody walked.
    const std::vector<Case> cases = {
        {"a drag just below the threshold is a tap", nullptr, {118, 0, 78}, 9.5f, true, nullptr},
        {"a drag at the threshold is no tap", nullptr, {118, 0, 78}, 10.0f, false, nullptr},
        {"a tap 30 or more from every point", nullptr, {125, 0, 112}, 0, false, "worldmap_cannot_walk"},
        {"a tap while escorting", [](WorldMapWalkTest&) {
             WorldMapData::Instance().GetRoleCache(kOwnId)->setStatus(4);
         }, {118, 0, 78}, 0, false, "worldmap_escort_tip_4"},
        {"a tap below the level", [](WorldMapWalkTest&) { SetLevel(9); }, {118, 0, 78}, 0, false, "canot_operate"},
        {"a tap on layer 14", nullptr, {100, 10, 100}, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Enter(), nullptr);
        // Runs after the entry, since the status change needs the own role in the cache and the
        // entry itself should happen under normal conditions.
        if (c.arrange) c.arrange(*this);
        kits::Seeker::SetService(&paths);
        // The scripted walk is 100 units long, two seconds at 50 per second, so it is still going
        // when IsWalking is asked a frame or so after the release.
        paths.results = {{kStart, {kStart.x + 100, 0, kStart.z}}};
        const Vector2 p = Screen(c.at);
        world.PointerDown(p);
        world.Step();
        // The drag comes in two halves. A drag of 10 moves only 5 pixels per frame and is still no
        // tap, so what counts is the way from the press and not the movement of one frame.
        world.PointerMove(p + Vector2(c.drag / 2, 0));
        world.Step();
        world.PointerMove(p + Vector2(c.drag, 0));
        world.Step();
        world.PointerUp(p + Vector2(c.drag, 0));
        world.Step();
        ASSERT_NE(Walker(), nullptr);
        EXPECT_EQ(Walker()->IsWalking(), c.walks);
        if (c.walks) {
            ASSERT_EQ(paths.requests.size(), 1u);
            EXPECT_TRUE(WorldMapMain::WorldMapPointEqual(paths.requests[0].end, kStart)) << "snapped to city 1";
        }
        if (c.tipKey) { EXPECT_EQ(world.LabelText(kWordTip), XmlFile::Instance().GetText(c.tipKey)); }
        // The service is taken out before the scene goes, and `paths` is emptied at the end, so
        // that the next case starts with no requests and its count of one is its own.
        kits::Seeker::SetService(nullptr);
        engine::SceneManager::LoadScene("Loading");
        world.Step();
        SetLevel(30);
        paths = {};
    }
}

// The 0xAC15 requests are counted through the whole test and the later numbers build on the
// earlier steps, so a step added in the middle shifts the counts and payload indexes after it.
TEST_F(WorldMapWalkTest, TheRestQueryGoesOutOnceAfterTheGlideArrivesAndFlightsQueryAtOnceOrAfterArrival) {
    ASSERT_NE(Enter(), nullptr);
    WorldMapCamera* camera = WorldMapCamera::Instance();
    ASSERT_NE(camera, nullptr);
    // The start's flight asked at once for the own point, cut to whole numbers.
    EXPECT_EQ(Payloads(0xAC15)[0], Cat({ClientHead(kOwnId, 0xAC15), {0, 0, 0, 120, 0, 0, 0, 80, 0}}));

    // A still tap moves nothing and asks nothing.
    kits::Seeker::SetService(&paths);
    // This point is 30 or more from every route point, so the tap starts no walk and nothing but
    // the tap itself could move the camera.
    TapAt(Screen({125, 0, 112}));
    world.Advance(1.0f);
    ASSERT_TRUE(Flush());
    EXPECT_EQ(Count(0xAC15), 1u);

    // A drag: the query goes out once, after the camera rests.
    const Vector2 p = Screen(kStart);
    world.PointerDown(p);
    world.Step();
    // Four moves of 20 pixels make 80, well over the 10 at which a press stops being a tap. The
    // finger goes left, so the camera travels toward larger x.
    for (int i = 1; i <= 4; ++i) {
        world.PointerMove(p + Vector2(-20.0f * static_cast<float>(i), 0));
        world.Step();
    }
    world.PointerUp(p + Vector2(-80, 0));
    world.Step();
    float rested = -1.0f;
    for (int i = 0; i < 200 && rested < 0; ++i) {
        world.Step();
        // clockTime stays negative while the camera glides and turns to zero or more on arrival,
        // when the rest begins to count. The loop ends after 200 frames so that a glide that never
        // arrives fails the check below instead of hanging.
        if (camera->clockTime >= 0) rested = 0.0f;
    }
    ASSERT_GE(rested, 0.0f) << "the glide arrived";
    // The rest is probed on both sides of 0.5 s: 0.4 is too early, and with 0.3 more it is 0.7.
    // The flush before the count makes sure that a query sent too soon would already have arrived.
    world.Advance(0.4f);
    ASSERT_TRUE(Flush());
    EXPECT_EQ(Count(0xAC15), 1u) << "not before 0.5 s of rest";
    world.Advance(0.3f);
    ASSERT_TRUE(Sent(0xAC15, 2));
    world.Advance(2.0f);
    ASSERT_TRUE(Flush());
    EXPECT_EQ(Count(0xAC15), 2u) << "once";
    EXPECT_GT(camera->transform()->position().x, 120.0f + 10.0f) << "the map followed the finger";

    // Dragging far past the box's face leaves the camera on it.
    world.PointerDown(p);
    world.Step();
    world.PointerMove(p + Vector2(-100000, 0));
    world.Step();
    world.PointerUp(p + Vector2(-100000, 0));
    // Three seconds cover the glide to the box's face and the rest after it, so this drag sends
    // the third query.
    world.Advance(3.0f);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 340.0f);

    // FlyTimelyAndReq asks at once; FlyAndReq only after the glide arrived.
    camera->FlyTimelyAndReq({40, 0, 0});
    // The fourth query: the entry, the first drag and the drag to the box's face sent the three
    // before it.
    ASSERT_TRUE(Sent(0xAC15, 4));
    EXPECT_EQ(Payloads(0xAC15)[3], Cat({ClientHead(kOwnId, 0xAC15), {0, 0, 0, 40, 0, 0, 0, 0, 0}}));
    camera->FlyAndReq({200, 0, 140});
    // Flushing takes no game time, so the camera has not glided yet and a query counted here could
    // only have been sent at once.
    ASSERT_TRUE(Flush());
    EXPECT_EQ(Count(0xAC15), 4u);
    world.Advance(3.0f);
    ASSERT_TRUE(Sent(0xAC15, 5));
    EXPECT_EQ(Payloads(0xAC15)[4], Cat({ClientHead(kOwnId, 0xAC15), {0, 0, 0, 200, 0, 0, 0, 140, 0}}));

    // No floor under the screen's middle: logged, nothing sent.
    camera->transform()->set_rotation(engine::Quaternion::Euler(-30, 0, 0));
    camera->SendScreenMiddlePos(false);
    ASSERT_TRUE(Flush());
    EXPECT_EQ(Count(0xAC15), 5u);
    EXPECT_TRUE(trace.Contains("Can't raycast to floor"));
}

// A fight re-entry reply with nothing to re-enter (0xC018 result 2) on the map empties the role
// cache and asks for every role around the screen's middle again (the query's flag 1).
TEST_F(WorldMapWalkTest, AReentryReplyWithNoFightAsksForEveryRoleAroundTheMiddleAgain) {
    ASSERT_NE(Enter(kStart, {wm::Role(50, "Fen", 30000001, 128, 86, 0)}), nullptr);
    ASSERT_NE(WorldMapData::Instance().GetRoleCache(50), nullptr);
    // Measured against the count so far, so the wait ends on the new query and not on the one from
    // the entry.
    const size_t before = Count(0xAC15);
    auto none = std::make_shared<FightReadyResp>();
    none->setResult(2);
    Push(0xC018, none);
    ASSERT_TRUE(RunUntil([&] { return Count(0xAC15) > before; }));
    EXPECT_EQ(WorldMapData::Instance().GetRoleCache(50), nullptr);
    EXPECT_EQ(Payloads(0xAC15).back(), Cat({ClientHead(kOwnId, 0xAC15), {0, 0, 0, 120, 0, 0, 0, 80, 1}}));
}

// ---- the own walk -----------------------------------------------------------------------------

TEST_F(WorldMapWalkTest, TheWalkReportsAtPointsEveryFiveSecondsAndOncePerStop) {
    ASSERT_NE(Enter(), nullptr);
    kits::Seeker::SetService(&paths);
    auto* walker = Walker();
    // 2.9 from a point takes it in this frame; 3.0 does not.
    paths.results = {{kStart, {kStart.x + 2.9f, 0, kStart.z}, {kStart.x + 100, 0, kStart.z}}};
    // The second argument is the target number, whose function runs on arrival. With 0 the walk is
    // a plain one and the arrival opens nothing.
    walker->AutoPath({kStart.x + 100, 0, kStart.z}, 0);
    world.Step();  // the result
    world.Step();  // the first walking frame
    ASSERT_TRUE(Sent(0xAC06, 1));
    EXPECT_EQ(Reports()[0], Vector2(kStart.x + 2.9f, kStart.z)) << "placed on the point it took";
    // 100 units at 50 per second: two seconds; then one report at the end.
    world.Advance(2.2f);
    ASSERT_TRUE(Sent(0xAC06, 2));
    EXPECT_FALSE(walker->IsWalking());
    EXPECT_EQ(Own(), Vector3(kStart.x + 100, 0, kStart.z));
    // None while standing.
    world.Advance(6.0f);
    ASSERT_TRUE(Flush());
    // Three positions give three reports: one for each of the two points after the start, and one
    // for the stop at the end.
    EXPECT_EQ(Count(0xAC06), 3u) << "the point, the last point's take, nothing more";

    // A long walk: every 5 s between points, once at the stop; a cart of 1.5 walks 75 per second.
    walker->SetSpeedRatio(1.5f);
    ASSERT_TRUE(Flush());
    const Vector3 from = Own();
    // The first point is exactly 3.0 away, the other side of the limit probed above with 2.9. The
    // leg after it is 600 units, eight seconds at 75 per second, so the role meets no other point
    // in the six seconds that follow.
    paths.results = {{from, {from.x - 3.0f, 0, from.z}, {from.x - 3.0f, 0, from.z + 600}}};
    walker->AutoPath({from.x - 3.0f, 0, from.z + 600}, 0);
    world.Step();
    world.Step();
    const float z0 = Own().z;
    world.Advance(1.0f);
    EXPECT_NEAR(Own().z - z0, 75.0f, 2.0f);
    EXPECT_NEAR(Own().x, from.x - 3.0f, 0.01f) << "3.0 away was not taken: walked toward it first";
    ASSERT_TRUE(Flush());
    // Counted after the near point was taken, so the one report of the next five seconds can only
    // be the timed one.
    const size_t before = Count(0xAC06);
    world.Advance(5.0f);
    ASSERT_TRUE(Sent(0xAC06, before + 1));
    // StopPath answers whether there was a walk to stop, and only then reports. The second call
    // finds the role standing, answers false and sends nothing.
    EXPECT_TRUE(walker->StopPath(false, false));
    ASSERT_TRUE(Sent(0xAC06, before + 2));
    EXPECT_EQ(Reports().back(), Vector2(Own().x, Own().z)) << "the stop's report is where the role stands";
    EXPECT_FALSE(walker->StopPath(false, false)) << "nothing to stop";
    ASSERT_TRUE(Flush());
    EXPECT_EQ(Count(0xAC06), before + 2);
}

// The four walks build on each other: each starts where the last one was stopped, and the two
// static pause points carry over between them.
TEST_F(WorldMapWalkTest, APauseOnALinkPointResumesAlongTheShorterCandidate) {
    ASSERT_NE(Enter({160, 0, 100}), nullptr);  // standing on link point 101
    kits::Seeker::SetService(&paths);
    auto* walker = Walker();
    const Vector3 p1{160, 0, 100}, p2{200, 0, 140};
    paths.results = {{p1, p2, {240, 0, 180}}};
    // Both pause points come from this path: the link point the role left and the one it was
    // walking to when stopped.
    walker->AutoPath({240, 0, 180}, 0);
    world.Advance(0.5f);  // 25 of the 56 to P2
    ASSERT_TRUE(walker->StopPath(false, false));
    EXPECT_EQ(WorldMapSelfMoveController::lastPausePoint1(), p1);
    EXPECT_EQ(WorldMapSelfMoveController::lastPausePoint2(), p2);
    const Vector3 paused = Own();

    // Candidates of 5 and 4 positions: the 4-position one, from where the role stands.
    paths = {};
    paths.results = {{p1, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {300, 0, 80}}, {p2, {260, 0, 120}, {280, 0, 100}, {300, 0, 80}}};
    walker->AutoPath({300, 0, 80}, 0);
    world.Step();
    // The resume needs two searches, one from each pause point, and the second is asked only after
    // the first was answered. That is why each takes a frame of its own.
    ASSERT_EQ(paths.requests.size(), 1u);
    EXPECT_EQ(paths.requests[0].start, p1);
    world.Step();
    ASSERT_EQ(paths.requests.size(), 2u);
    EXPECT_EQ(paths.requests[1].start, p2);
    world.Step();
    // The chosen candidate has four positions and the place where the role stands is put before
    // them, which makes five. The role thus walks on from its spot and does not jump back to a
    // pause point.
    ASSERT_EQ(walker->vecPath.size(), 5u);
    EXPECT_EQ(walker->vecPath[0], paused);
    EXPECT_EQ(walker->vecPath[1], p2);
    // A stop after a point that is no link keeps the pause points; one after a link point moves
    // them there; an arrival clears them.
    world.Advance(0.3f);
    ASSERT_TRUE(walker->StopPath(false, false));
    EXPECT_EQ(WorldMapSelfMoveController::lastPausePoint1(), p1);
    paths = {};
    paths.results = {{p1, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {300, 0, 80}}, {p2, {260, 0, 120}, {300, 0, 80}}};
    walker->AutoPath({300, 0, 80}, 0);
    world.Step(3);
    // About 17 units remain to point 102 and the next leg is about 63 long, so after 50 units the
    // role is on its way from 102 to (260, 120). These two are the pause points expected now.
    world.Advance(1.0f);  // past P2
    ASSERT_TRUE(walker->StopPath(false, false));
    EXPECT_EQ(WorldMapSelfMoveController::lastPausePoint1(), p2);
    EXPECT_EQ(WorldMapSelfMoveController::lastPausePoint2(), Vector3(260, 0, 120));
    // Puts the pair back to 101 and 102, since the stop just moved it and the last case needs a
    // resume toward the first of the two.
    WorldMapSelfMoveController::SetPausePoint(p1, p2);

    // Back to P1 itself: two candidates of two positions, the one from P1 within 0.1: P1 directly.
    paths = {};
    paths.results = {{p1, {p1.x + 0.05f, 0, p1.z}}, {p2, p1}};
    walker->AutoPath(p1, 0);
    world.Step(3);
    // The standing place plus two positions. Both candidates have two, so only the entry at index
    // 1 tells which was taken: point 101 here, where the other would have put 102.
    ASSERT_EQ(walker->vecPath.size(), 3u);
    EXPECT_EQ(walker->vecPath[1], p1);
    world.Advance(6.0f);
    EXPECT_FALSE(walker->IsWalking());
    EXPECT_FALSE(WorldMapSelfMoveController::HasPausePoint()) << "the arrival cleared them";
}

// Each leg is a search of its own, so the script holds three results in the order of the route,
// each starting where the last one ended.
TEST_F(WorldMapWalkTest, AnEscortOfThreePointsEndsOnceAtItsEndNpc) {
    ASSERT_NE(Enter(), nullptr);
    kits::Seeker::SetService(&paths);
    const Vector3 a{130, 0, 80}, b{140, 0, 80}, c{150, 0, 80};
    paths.results = {{kStart, a}, {a, b}, {b, c}};
    Walker()->StartEscort({a, b, c}, 8);  // 8: the escort end NPC
    // Right after the start the end NPC is not yet the target of the walk. Otherwise an arrival at
    // the first point could already ask for the end.
    EXPECT_EQ(Walker()->targetNpcCity, -1);
    // The route is 29.5 units in all, so this is time enough to get to the last leg, which carries
    // the end NPC's number.
    world.Advance(1.5f);
    EXPECT_EQ(Walker()->targetNpcCity, 8);
    world.Advance(1.0f);
    ASSERT_TRUE(Sent(0xAC20, 1));
    EXPECT_FALSE(WorldMapSelfMoveController::IsEscorting());
    EXPECT_EQ(Own(), c);
    world.Advance(1.0f);
    ASSERT_TRUE(Flush());
    EXPECT_EQ(Count(0xAC20), 1u);
}

// Three results are scripted though only the first should be used. A walk that went on by mistake
// would find its next path ready and show up in the position check.
TEST_F(WorldMapWalkTest, AnEscortEndedWhileTheCartWalksLeavesNoRouteSoTheCartStopsAtItsNextPoint) {
    ASSERT_NE(Enter(), nullptr);
    kits::Seeker::SetService(&paths);
    const Vector3 a{130, 0, 80}, b{140, 0, 80}, c{150, 0, 80};
    paths.results = {{kStart, a}, {a, b}, {b, c}};
    Walker()->StartEscort({a, b, c}, 8);
    // The end comes while the cart is on its way to its first point (the clock held meanwhile).
    engine::Time::set_timeScale(0.0f);
    Push(0xAC21, peers::escort::Ended(1, "Me", 800));
    // The result is kept and asserted only after the time scale is back at 1. An assertion right
    // here would leave the test with the clock stopped for whatever runs next.
    const bool handled = Sync();
    engine::Time::set_timeScale(1.0f);
    ASSERT_TRUE(handled);
    EXPECT_FALSE(WorldMapSelfMoveController::IsEscorting());
    world.Advance(3.0f);
    EXPECT_EQ(Own(), a) << "no walk on to the next point";
    EXPECT_FALSE(Walker()->IsWalking());
    ASSERT_TRUE(Flush());
    EXPECT_EQ(Count(0xAC20), 0u) << "no end asked again for the ended escort";
}

// Each case loads the map afresh, arranges the role, walks 10 units to the target and checks what
// the arrival sent, logged or showed as a tip. A case that expects nothing sent has 0 as sentId.
TEST_F(WorldMapWalkTest, ArrivalsOpenWhatTheTargetOffers) {
    struct Case {
        const char* name;
        int32_t target;
        std::function<void()> arrange;
        int32_t sentId;    // a request that must go out, or 0
        Bytes body;        // the start of its body after the head, when given
        const char* log;   // a line the arrival must log, or nullptr
    };
    // Replaces the whole role detail with one that has only the energy set, so the loop's end
    // takes it out again.
    auto energy = [](int32_t eg) {
        auto detail = std::make_shared<RoleDetailResp>();
        detail->setEnergy(eg);
        RoleData::Instance().set_RoleDetail(detail);
    };
    // In the fight requests the two bytes before the text are its length: 0, 1 for "1" and 0, 3
    // for "2,2". The arrival report carries the NPC number in four bytes. Levels 19 and 20 stand
    // on either side of the escort's limit.
    const std::vector<Case> cases = {
        {"a scene", 1001, nullptr, 0xAB04, {}, nullptr},
        {"battleType 1: fight type 7", 1, nullptr, 0xAA01, {7, 1, 0, 1, '1'}, nullptr},
        {"battleType 2 with energy", 2, [&] { energy(50); }, 0xAA01, {8, 1, 0, 3, '2', ',', '2'}, nullptr},
        {"battleType 2 without energy", 2, [&] { energy(0); }, 0, {}, nullptr},
        {"battleType 3: the arrival", 3, nullptr, 0xAC12, {0, 0, 0, 3}, nullptr},
        {"battleType 4 of another race", 4, [&] {
             auto info = std::make_shared<QueryRoleInfoResp>();
             info->setRoleRace(2);
             RoleData::Instance().set_RoleInfoResp(info);
         }, 0, {}, "opens \"WorldMapTimeDownPanel\""},
        {"battleType 4 of the own race", 4, nullptr, 0, {}, nullptr},
        {"battleType 5 below the level", 7, [] { SetLevel(19); }, 0, {}, nullptr},
        {"battleType 5 at the level", 7, [] { SetLevel(20); }, 0, {}, "opens \"EscortPanel\""},
        {"battleType 6 without a route", 8, nullptr, 0, {}, nullptr},
        {"battleType 7 hidden", 9, nullptr, 0, {}, nullptr},
        {"a number naming nothing", 55555, nullptr, 0, {}, "55555 names nothing to open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Enter(), nullptr);
        if (c.arrange) c.arrange();
        // Loading the map writes log lines too. Clearing the trace after the arrangement leaves
        // only what the walk and its arrival log.
        trace.Clear();
        kits::Seeker::SetService(&paths);
        paths.results = {{kStart, {kStart.x + 10, 0, kStart.z}}};
        // Everything sent by the entry has to be in before the counts are taken, and so has this
        // marker, which is itself an 0xAC12 like the request of the battleType 3 case.
        ASSERT_TRUE(Flush());
        const size_t before = c.sentId ? Count(c.sentId) : 0;
        const size_t fights = Count(0xAA01);
        Walker()->AutoPath({kStart.x + 10, 0, kStart.z}, c.target);
        world.Advance(0.5f);
        EXPECT_FALSE(Walker()->IsWalking());
        if (c.sentId) {
            ASSERT_TRUE(Sent(c.sentId, before + 1));
            if (!c.body.empty()) {
                const Bytes got = Payloads(c.sentId).back();
                // Only the first bytes after the head are compared, as many as the case gives, so
                // a longer body also passes.
                const size_t head = ClientHead(kOwnId, c.sentId).size();
                ASSERT_GE(got.size(), head + c.body.size());
                EXPECT_EQ(Bytes(got.begin() + static_cast<long>(head), got.begin() + static_cast<long>(head + c.body.size())),
                          c.body);
            }
        }
        if (c.log) { EXPECT_TRUE(trace.Contains(c.log)); }
        // The extra checks are picked by the case's name. Changing a name in the table without
        // changing it here would drop its check silently.
        if (std::string(c.name) == "battleType 5 below the level") {
            EXPECT_EQ(world.LabelText(kWordTip), XmlFile::Instance().GetText("escort_open", {"20"}));
        }
        if (std::string(c.name) == "battleType 4 of the own race") {
            EXPECT_EQ(world.LabelText(kWordTip), XmlFile::Instance().GetText("worldmap_not_destroy_foods"));
        }
        if (std::string(c.name) == "battleType 2 without energy") {
            ASSERT_TRUE(Flush());
            EXPECT_EQ(Count(0xAA01), fights);
        }
        // Undoes all that a case may have changed: service, scene, level, script, energy, race and
        // open panels. A panel left open or the other race would reach into the next case.
        kits::Seeker::SetService(nullptr);
        engine::SceneManager::LoadScene("Loading");
        world.Step();
        SetLevel(30);
        paths = {};
        RoleData::Instance().set_RoleDetail(nullptr);
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleRace(1);
        RoleData::Instance().set_RoleInfoResp(info);
        UIMgr::Instance()->CloseAllUI();
    }
}

// The place of a "reach" condition is its second "-"-separated field, whatever follows it.
TEST_F(WorldMapWalkTest, ARunningReachTaskForTheTargetOpensTheScoutingBarInstead) {
    ASSERT_NE(Enter(), nullptr);
    kits::Seeker::SetService(&paths);
    // Each condition gets its own task number, because the rows are added to the shared task table
    // and stay there. The number moves on where the quest takes it.
    int32_t taskNo = 990001;
    for (const char* condition : {"reach-3", "reach-3-1"}) {
        SCOPED_TRACE(condition);
        TaskInfo row;
        row.No = taskNo;
        row.Type = 6;
        row.FinishCondition = condition;
        XmlFile::Instance().AddTaskInfo(row);
        auto quest = std::make_shared<QuestInfoRe>();
        quest->setQuestProtoNo(taskNo++);
        quest->setStatus(1);
        // Leaves the new quest as the only one, so the quest of the first condition cannot answer
        // for the second.
        TaskData::Instance().Clear();
        TaskData::Instance().GetTaskList().push_back(quest);
        UIMgr::Instance()->CloseAllUI();
        world.Step();
        // A static that keeps its value between panels. Set to 0, a 3 found later must come from
        // this round's walks.
        WorldMapCiTanPanel::targetNo = 0;
        const size_t opened = trace.Count("opens \"WorldMapCiTanPanel\"");
        const size_t reports = Count(0xAC12);
        // The order gives the count of one its meaning: the walk to NPC 4 runs first and must not
        // open the bar although the task is already running.
        for (int32_t target : {4, 3}) {  // another NPC: its own function; the task's: the bar
            paths.results = {{kStart, {kStart.x + 5, 0, kStart.z}}};
            Walker()->AutoPath({kStart.x + 5, 0, kStart.z}, target);
            world.Advance(0.5f);
        }
        EXPECT_EQ(WorldMapCiTanPanel::targetNo, 3);
        EXPECT_EQ(trace.Count("opens \"WorldMapCiTanPanel\""), opened + 1);
        ASSERT_TRUE(Flush());
        EXPECT_EQ(Count(0xAC12), reports + 1) << "only the marker: NPC 3's arrival report was not sent";
    }
    TaskData::Instance().Clear();
}

// Covers the ends a search can have besides a real path: one position, a failure, and an asker
// that no longer exists when the answer is due.
TEST_F(WorldMapWalkTest, OnePositionIsAnArrivalAtOnceAndAFailedSearchWalksNothing) {
    ASSERT_NE(Enter(), nullptr);
    kits::Seeker::SetService(&paths);
    // A path of a single position leaves nothing to walk, so the arrival and the target's function
    // follow in the frame of the answer.
    paths.results = {{kStart}};
    Walker()->AutoPath(kStart, 3);
    world.Step();
    EXPECT_FALSE(Walker()->IsWalking());
    ASSERT_TRUE(Sent(0xAC12, 1)) << "the target's function ran";
    // No result left: a failed search.
    Walker()->AutoPath({200, 0, 140}, 0);
    world.Step(3);
    EXPECT_FALSE(Walker()->IsWalking());
    EXPECT_EQ(Own(), kStart);
    EXPECT_TRUE(trace.Contains("path search failed"));
    // A callback after the role object died does nothing.
    paths.results = {{kStart, {200, 0, 140}}};
    Walker()->AutoPath({200, 0, 140}, 0);
    // The request is already queued when the role is destroyed, and answers come only with a
    // frame. The seeker therefore meets a request whose owner is gone and has to drop it without
    // using up the result.
    engine::DestroyImmediate(world.FindAny("self_31"));
    world.Step(3);
    EXPECT_EQ(paths.results.size(), 1u) << "the dead role's request was not answered";
}

// No scripted service is installed here, so the map's own grid answers. The number of positions is
// not known beforehand, and the checks take it from the path found.
TEST_F(WorldMapWalkTest, AFloorTapWalksTheGridPathToTheSnappedPointReportingOnTheWay) {
    ASSERT_NE(Enter({100, 0, 60}), nullptr);
    TapAt(Screen({118, 0, 78}));
    // The grid search may need several frames, so the test waits for it. vecPathIndex turns to
    // zero or more once the walker has taken a path.
    ASSERT_TRUE(RunUntil([&] { return Walker()->vecPathIndex >= 0; }));
    const std::vector<Vector3> path = Walker()->vecPath;
    ASSERT_GE(path.size(), 2u);
    EXPECT_TRUE(WorldMapMain::WorldMapPointEqual(path.back(), kStart));
    world.Advance(4.0f);
    EXPECT_FALSE(Walker()->IsWalking());
    EXPECT_TRUE(WorldMapMain::WorldMapPointEqual(Own(), kStart));
    ASSERT_TRUE(Sent(0xAC06, path.size()));  // each point after the first, and the stop
    ASSERT_TRUE(Flush());
    const std::vector<Vector2> reports = Reports();
    // Starts at 1 because the start position is not reported, which puts position i into report i
    // - 1. The last report, the one for the stop, is not compared.
    for (size_t i = 1; i < path.size(); ++i) {
        EXPECT_NEAR(reports[i - 1].x, path[i].x, 0.01f);
        EXPECT_NEAR(reports[i - 1].y, path[i].z, 0.01f);
    }
}

// ---- other roles, patrols, taps ---------------------------------------------------------------

TEST_F(WorldMapWalkTest, OtherRolesWalkToTheirReportsAndPatrolsRoam) {
    // Set before the entry so that the patrols' first searches stay queued.
    keepPatrols = true;
    ASSERT_NE(Enter(kStart, {wm::Role(1005, "Ann", 30000002, 130, 80)}), nullptr);
    engine::GameObject* other = world.FindAny("other_1005");
    ASSERT_NE(other, nullptr);
    auto* mover = other->GetComponent<WorldMapOtherMoveController>();
    ASSERT_NE(mover, nullptr);
    // 2.5 away: placed on it in the next frame.
    mover->AutoPath({132.5f, 0, 80});
    world.Step();
    EXPECT_EQ(other->transform()->position(), Vector3(132.5f, 0, 80));
    EXPECT_TRUE(mover->arrivePoint);
    // A second report replaces the first at once; a cart of 0.8 walks 40 per second.
    mover->SetSpeedRatio(0.8f);
    // The first report sends the role toward larger z and the second toward smaller z. The
    // distance is measured from the moment of the second, and it has the right sign only if the
    // old target was dropped.
    mover->AutoPath({132.5f, 0, 280});
    world.Step();
    mover->AutoPath({132.5f, 0, -120});
    const float z0 = other->transform()->position().z;
    world.Advance(1.0f);
    // 50 per second times 0.8 is 40, and the 2 of leeway covers the length of a frame.
    EXPECT_NEAR(z0 - other->transform()->position().z, 40.0f, 2.0f);

    // Patrols: five, one path of one position exhausted at once, one stopping 2.9 short.
    for (int32_t no : WorldMapMain::kPatrolModels)
        EXPECT_NE(world.FindAny("patrolnpc_" + std::to_string(no)), nullptr) << no;
    engine::GameObject* patrolObj = world.FindAny("patrolnpc_34300007");
    auto* patrol = patrolObj->GetComponent<WorldMapNpcPatrol>();
    // Drops the searches queued since the entry, so that the result scripted below goes to the
    // search this patrol is about to ask.
    kits::Seeker::ClearPending();
    kits::Seeker::SetService(&paths);
    const Vector3 at = patrolObj->transform()->position();
    kits::Path one;
    one.vectorPath = {at};
    // Hands the patrol a finished path directly, as the seeker's callback would. Its only position
    // is where the patrol stands, so the path is used up at once.
    patrol->AutoPathOver(one);
    EXPECT_EQ(patrol->pointIndex, -1) << "a new city is searched";
    paths.results = {{at, {at.x + 50, 0, at.z}}};
    world.Step();
    // Index 0 is the place it stands on, so the walk begins with position 1.
    EXPECT_EQ(patrol->pointIndex, 1);
    world.Advance(2.4f);  // 47 of 50 at 20 per second: 2.9 short of the end it stops
    EXPECT_EQ(patrol->pointIndex, -1);
    EXPECT_GT(50.0f - (patrolObj->transform()->position().x - at.x), 0.0f) << "never placed on the point";
    EXPECT_LT(50.0f - (patrolObj->transform()->position().x - at.x), 3.0f);

    // A tap on other_1005: below the level nothing, at it the pop-up for 1005.
    auto* click = other->GetComponent<WorldMapOtherRoleClick>();
    auto popUp = [] {
        engine::Transform* t = UIMgr::Instance()->GetOpenUI(WorldMapOtherInfoPanel::kPanelName);
        return t ? t->gameObject()->GetComponent<WorldMapOtherInfoPanel>() : nullptr;
    };
    SetLevel(9);
    click->ClickOtherRole(other);
    EXPECT_EQ(popUp(), nullptr);
    SetLevel(30);
    click->ClickOtherRole(other);
    ASSERT_NE(popUp(), nullptr);
    EXPECT_EQ(popUp()->targetRoleId, 1005);
    // Closed again first, so that the null check after the next tap means that nothing was opened.
    UIMgr::Instance()->CloseUI(WorldMapOtherInfoPanel::kPanelName);
    // The role id is read from the object's name after the "other_". With no number there the tap
    // opens nothing and logs the name.
    engine::GameObject* odd = engine::GameObject::Create("other_x");
    click->ClickOtherRole(odd);
    EXPECT_EQ(popUp(), nullptr);
    EXPECT_TRUE(trace.Contains("\"other_x\" names no role id"));
}

// ---- the scene's set-up, roles and carts -----------------------------------------------------

constexpr const char* kMapRoot = "WorldMapMain/MapCity/";

// Adds a running world-map task whose condition names the NPC.
void RunTaskFor(int32_t questNo, int32_t npcNo) {
    TaskInfo row;
    row.No = questNo;
    row.Type = 4;
    row.FinishCondition = "reachMapNpc-" + std::to_string(npcNo);
    XmlFile::Instance().AddTaskInfo(row);
    auto quest = std::make_shared<QuestInfoRe>();
    quest->setQuestProtoNo(questNo);
    quest->setStatus(1);
    // Adds to the list without clearing it, so several tasks can run together. The test that calls
    // this empties the list at its end.
    TaskData::Instance().GetTaskList().push_back(quest);
}

// A missing object counts as inactive, so an expected false also holds when nothing has that name.
// Only the object's own flag is read, not that of its parents.
bool Active(const engine::GameObject* go) { return go && go->activeSelf(); }

// The scene's numbers name their own objects by the target rules: every NPC under 100, every mine
// place at 3 or 4 digits, every city added for the map at 5 or more (the first cities, 1 and 2,
// predate the rule and are reached by name only).
TEST_F(WorldMapWalkTest, EveryNumberTheSceneHoldsFindsItsOwnObject) {
    WorldMapMain* map = Enter();
    ASSERT_NE(map, nullptr);
    engine::Transform* root = map->mapCityRoot.get();
    ASSERT_NE(root, nullptr);
    int checked = 0;
    for (const char* holder : {"Npc", "Mine"}) {
        engine::Transform* h = root->Find(holder);
        ASSERT_NE(h, nullptr);
        for (int i = 0; i < h->childCount(); ++i) {
            engine::Transform* obj = h->GetChild(i);
            // The children of both holders have to be named by their number alone, or the
            // conversion throws.
            const int32_t no = std::stoi(obj->gameObject()->name());
            EXPECT_EQ(map->FindTargetObject(no), obj) << holder << "/" << no;
            ++checked;
        }
    }
    for (int32_t city : {10001, 10002}) {
        EXPECT_EQ(map->FindTargetObject(city), root->Find(std::to_string(city))) << city;
        ++checked;
    }
    // Guards against holders that are empty, where the loops would check nothing and the test
    // would still pass.
    EXPECT_GE(checked, 12);
}

// The tasks are added before the entry because the markers are set when the map starts. Two NPCs
// with a running task and one without show that it takes both a task and the right race.
TEST_F(WorldMapWalkTest, TheStartLabelsTheMapHidesTypeTwoNpcsAndMarksOtherRacesTaskNpcs) {
    RunTaskFor(990101, 4);  // NPC 4 is of the own race 1: no marker
    RunTaskFor(990102, 7);  // NPC 7 is of race 0: marked
    ASSERT_NE(Enter(), nullptr);
    const std::string root = kMapRoot;
    EXPECT_EQ(world.LabelText(root + "1/Panel/NameBg/Name"), "北城");
    EXPECT_EQ(world.LabelText(root + "10002/Panel/NameBg/Name"), "西关");
    EXPECT_EQ(world.LabelText(root + "Npc/7/Panel/NameBg/Name"), "镖局");
    EXPECT_TRUE(trace.Contains("\"Npc/601\"")) << "a row without its object is logged with its path";

    // Type 2 stays hidden until the server lists it.
    EXPECT_FALSE(Active(world.FindAny(root + "Npc/2")));
    EXPECT_TRUE(Active(world.FindAny(root + "Npc/1")));
    WorldMapMain::Instance()->ShowNpc(2);
    EXPECT_TRUE(Active(world.FindAny(root + "Npc/2")));

    EXPECT_TRUE(Active(world.FindAny(root + "Npc/7/Effect")));
    EXPECT_FALSE(Active(world.FindAny(root + "Npc/4/Effect")));
    EXPECT_FALSE(Active(world.FindAny(root + "Npc/1/Effect")));

    // The tutorial's list: one entry per MapCityNPC row in table order, else nothing changes.
    const auto& rows = XmlFile::Instance().GetMapCityNpcList();
    // Builds one digit per row with a single 1: n = 3 and on = 1 give "0_1_0". The parameter n is
    // separate from the table's size so that a wrong length can be made on purpose.
    auto list = [](size_t n, size_t on) {
        std::string text;
        for (size_t i = 0; i < n; ++i) {
            if (i > 0) text += "_";
            text += (i == on ? "1" : "0");
        }
        return text;
    };
    size_t firstShown = 0;  // the first row whose NPC object stands in the scene
    while (firstShown < rows.size() && !world.FindAny(root + "Npc/" + std::to_string(rows[firstShown].no))) ++firstShown;
    ASSERT_LT(firstShown, rows.size());
    const std::string first = root + "Npc/" + std::to_string(rows[firstShown].no) + "/Effect";
    struct Case {
        const char* name;
        std::string text;
        bool firstOn, sevenOn;
    };
    // The exact list comes last since it is the one that changes the markers. The two before it
    // must leave the state from the tasks, with NPC 7 marked and the first NPC not.
    for (const Case& c : {Case{"one short", list(rows.size() - 1, firstShown), false, true},
                          Case{"one long", list(rows.size() + 1, firstShown), false, true},
                          Case{"exact", list(rows.size(), firstShown), true, false}}) {
        SCOPED_TRACE(c.name);
        WorldMapMain::Instance()->SetNPCEffectOnOff_UserGuideOnly(c.text);
        EXPECT_EQ(Active(world.FindAny(first)), c.firstOn);
        EXPECT_EQ(Active(world.FindAny(root + "Npc/7/Effect")), c.sevenOn);
    }
    // Sets the markers by the running tasks again and so takes back what the tutorial's list did.
    WorldMapMain::Instance()->ShowNpcEffect();
    EXPECT_FALSE(Active(world.FindAny(first)));
    EXPECT_TRUE(Active(world.FindAny(root + "Npc/7/Effect")));

    // The model preview cameras.
    engine::GameObject* camera = WorldMapMain::Instance()->GetModelCameraObj();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->name(), "ModelCamera");
    EXPECT_EQ(camera->transform()->localPosition(), Vector3(200, 0, 0));
    ASSERT_NE(WorldMapMain::Instance()->GetNpcModelCameraObj(), nullptr);
    EXPECT_EQ(WorldMapMain::Instance()->GetNpcModelCameraObj()->name(), "NpcModelCamera");
    TaskData::Instance().Clear();
}

// A number below 100 is looked up among the NPCs, one of three digits among the mine places and a
// longer one among the cities. The object found then gives the route point, so NPC 7 leads to
// point 101. In the last case both a city and a task are set.
TEST_F(WorldMapWalkTest, EntryWalksFindTheirTargetByTheNumbersLengthAndTheCityWins) {
    struct Case {
        int32_t city, task;
        int32_t target;  // the walk's target number
        int32_t point;   // the route point it walks to
    };
    for (const Case& c : {Case{0, 7, 7, 101}, Case{0, 205, 205, 201}, Case{0, 10001, 10001, 10001},
                          Case{10002, 7, 10002, 302}}) {
        SCOPED_TRACE(std::to_string(c.city) + " / " + std::to_string(c.task));
        // Both numbers are read during the entry, so they are set before it, with 0 for none.
        SceneData::Instance().scTargetCityNo = c.city;
        SceneData::Instance().worldMapTaskNpcCityNo = c.task;
        WorldMapMain* map = Enter();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(Walker(), nullptr);
        EXPECT_EQ(Walker()->targetNpcCity, c.target);
        EXPECT_TRUE(WorldMapMain::WorldMapPointEqual(Walker()->target, map->GetPointPos(c.point)));
        EXPECT_EQ(SceneData::Instance().worldMapTaskNpcCityNo, c.city ? 0 : c.task) << "the city walk clears the task";
        // Cleared by hand: the task's number stays set after a walk to it and would steer the next
        // entry.
        SceneData::Instance().scTargetCityNo = 0;
        SceneData::Instance().worldMapTaskNpcCityNo = 0;
        engine::SceneManager::LoadScene("Loading");
        world.Step();
    }
}

// The text travels through the shared scene data. Showing it empties it, which is why the second
// entry has nothing to show.
TEST_F(WorldMapWalkTest, AnEscortFightsMessageIsShownOnceInWhite) {
    SceneData::Instance().escortFightEndTips = "镖车被劫";
    ASSERT_NE(Enter(), nullptr);
    world.Step();
    SystemInfoPanel* dialog = SystemInfoPanel::get_Instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent"), "镖车被劫");
    engine::GameObject* contentObj = world.FindAny("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent");
    ASSERT_NE(contentObj, nullptr);
    auto* content = contentObj->GetComponent<widgets::UILabel>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->color(), engine::Color::white);
    EXPECT_TRUE(SceneData::Instance().escortFightEndTips.empty());
    // The dialog from the first entry has to be gone, or the null check at the end would find it.
    UIMgr::Instance()->CloseUI("SystemInfoPanel");
    engine::SceneManager::LoadScene("Loading");
    world.Step();
    ASSERT_NE(Enter(), nullptr);
    world.Step();
    EXPECT_EQ(SystemInfoPanel::get_Instance(), nullptr);
}

TEST_F(WorldMapWalkTest, CityAndNpcTapsOpenTheirPopUpAtTheLevelOnlyAndItsButtonWalks) {
    ASSERT_NE(Enter(), nullptr);
    // Calls the collider's click handler directly, so neither the camera's position nor the screen
    // plays a part. A failed assertion in here leaves only this lambda, and the test goes on.
    auto tap = [&](const std::string& path) {
        engine::GameObject* collider = world.FindAny(std::string(kMapRoot) + path + "/Panel/Collider");
        ASSERT_NE(collider, nullptr) << path;
        widgets::UIEventListener::Get(collider)->onClick(collider);
    };
    auto opened = [](const char* name) -> engine::GameObject* {
        engine::Transform* t = UIMgr::Instance()->GetOpenUI(name);
        return t ? t->gameObject() : nullptr;
    };
    SetLevel(9);
    tap("10001");
    EXPECT_EQ(world.LabelText(kWordTip), XmlFile::Instance().GetText("canot_operate"));
    EXPECT_EQ(opened("WorldMapCityInfoPanel"), nullptr);
    SetLevel(30);
    tap("10001");
    ASSERT_NE(opened("WorldMapCityInfoPanel"), nullptr);
    auto* city = opened("WorldMapCityInfoPanel")->GetComponent<WorldMapCityInfoPanel>();
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->mapCityNo, 10001);
    EXPECT_EQ(city->pathPointNo, 10001);
    EXPECT_EQ(world.LabelText("UI Root/Camera/WorldMapCityInfoPanel/Offset/Name"), "东关");
    EXPECT_TRUE(Active(world.FindAny("UI Root/Camera/WorldMapCityInfoPanel/Offset/BtnMove/Move"))) << "no scene";
    UIMgr::Instance()->CloseUI("WorldMapCityInfoPanel");
    world.Step();

    // NPC 7 costs nothing: no cost line; its move button walks there with 7 as the target.
    tap("Npc/7");
    ASSERT_NE(opened("WorldMapNpcInfoPanel"), nullptr);
    auto* npc = opened("WorldMapNpcInfoPanel")->GetComponent<WorldMapNpcInfoPanel>();
    EXPECT_EQ(npc->npcNo, 7);
    EXPECT_EQ(npc->pathPointNo, 101);
    EXPECT_EQ(world.LabelText("UI Root/Camera/WorldMapNpcInfoPanel/Offset/Name"), "镖局");
    // A row without a cost hides the line altogether and does not show a 0.
    EXPECT_FALSE(Active(world.FindAny("UI Root/Camera/WorldMapNpcInfoPanel/Offset/Cost")));
    world.Step();
    ASSERT_TRUE(world.Tap("UI Root/Camera/WorldMapNpcInfoPanel/Offset/BtnMove"));
    EXPECT_EQ(Walker()->targetNpcCity, 7);
    EXPECT_TRUE(WorldMapMain::WorldMapPointEqual(Walker()->target, WorldMapMain::Instance()->GetPointPos(101)));
    world.Step();
    EXPECT_EQ(opened("WorldMapNpcInfoPanel"), nullptr);

    // NPC 1 costs 5 energy: red with less.
    auto detail = std::make_shared<RoleDetailResp>();
    detail->setEnergy(4);
    RoleData::Instance().set_RoleDetail(detail);
    tap("Npc/1");
    world.Step();
    const std::string cost = "UI Root/Camera/WorldMapNpcInfoPanel/Offset/Cost";
    EXPECT_EQ(world.LabelText(cost), XmlFile::Instance().GetText("worldmap_cost_eg", {"5"}));
    EXPECT_EQ(world.FindAny(cost)->GetComponent<widgets::UILabel>()->color(), engine::Color::red);
    UIMgr::Instance()->CloseUI("WorldMapNpcInfoPanel");
    world.Step();
    RoleData::Instance().set_RoleDetail(nullptr);

    // While escorting the pop-up's walk is refused.
    WorldMapData::Instance().GetRoleCache(kOwnId)->setStatus(4);
    tap("10002");
    world.Step();
    // Taken before the tap, as the earlier walk to NPC 7 left a target. The refusal is shown by
    // that number staying as it was.
    const int32_t before = Walker()->targetNpcCity;
    ASSERT_TRUE(world.Tap("UI Root/Camera/WorldMapCityInfoPanel/Offset/BtnMove"));
    EXPECT_EQ(world.LabelText(kWordTip), XmlFile::Instance().GetText("worldmap_escort_tip_4"));
    EXPECT_EQ(Walker()->targetNpcCity, before);
    // Free again, so that the walk to the mine place below is not refused as well.
    WorldMapData::Instance().GetRoleCache(kOwnId)->setStatus(0);

    // A mine place's tap walks to its route point with the place as target.
    tap("Mine/206");
    EXPECT_EQ(Walker()->targetNpcCity, 206);
    EXPECT_TRUE(WorldMapMain::WorldMapPointEqual(Walker()->target, WorldMapMain::Instance()->GetPointPos(301)));
}

// Two rounds with the same leaving of the scene. In the first the quit flag is up and the role
// cache and timer must survive, in the second it is down and both must be gone, along with an open
// tips panel.
TEST_F(WorldMapWalkTest, LeavingTheSceneClearsItsCachesAndTimersButNotWhileQuitting) {
    ASSERT_NE(Enter(), nullptr);
    // The handler does nothing: the test registers it under the map's mine timer name only to have
    // something that leaving can stop.
    auto noop = TimerManager::TimerManagerHandler(WorldMapMain::kMineTimer, [] {});
    ASSERT_TRUE(TimerManager::Instance()->AddTimerRepeat(WorldMapMain::kMineTimer, 1.0f, noop));
    world.Step();
    ASSERT_TRUE(TimerManager::Instance()->IsRunning(WorldMapMain::kMineTimer));

    // Quitting: the caches stay as they are.
    GlobalData::get_Instance().set_ApplicationIsQuit(true);
    engine::SceneManager::LoadScene("Loading");
    world.Step();
    // Put back before the checks, because a flag left up would keep the second round from clearing
    // too.
    GlobalData::get_Instance().set_ApplicationIsQuit(false);
    EXPECT_FALSE(WorldMapData::Instance().GetRoleCacheList().empty());
    EXPECT_TRUE(TimerManager::Instance()->IsRunning(WorldMapMain::kMineTimer));
    WorldMapMain::Close();

    ASSERT_NE(Enter(), nullptr);
    ASSERT_NE(UIMgr::Instance()->OpenUI("SystemInfoWordTipsPanel"), nullptr);
    engine::SceneManager::LoadScene("Loading");
    world.Step();
    world.Step();
    EXPECT_EQ(WorldMapMain::Instance(), nullptr);
    EXPECT_TRUE(WorldMapData::Instance().GetRoleCacheList().empty());
    EXPECT_FALSE(TimerManager::Instance()->IsRunning(WorldMapMain::kMineTimer));
    EXPECT_EQ(UIMgr::Instance()->GetOpenUI("SystemInfoWordTipsPanel"), nullptr);
}

// Roles of every status: markers, cart and speed; one cart after two escorting updates, none
// and normal speed after a free one.
TEST_F(WorldMapWalkTest, RolesShowTheirStatusMarkersCartsAndGuildLine) {
    wm::Roles others;
    for (uint8_t status = 0; status <= 6; ++status) {
        auto r = wm::Role(100 + status, std::string("R").append(std::to_string(status)), 30000002,
                          130.0f + status, 90);
        r->setStatus(status);
        // All of them get a cart type, the ones without a cart too, so it is the status and not
        // the type that decides whether a cart is shown.
        r->setBiaocheType(1);
        if (status != 3) r->setClubName("Club");
        others.push_back(r);
    }
    ASSERT_NE(Enter(kStart, others), nullptr);
    for (uint8_t status = 0; status <= 6; ++status) {
        SCOPED_TRACE(static_cast<int>(status));
        const std::string name = "other_" + std::to_string(100 + status);
        engine::GameObject* obj = world.FindAny(name);
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->transform()->localScale(), Vector3(40, 40, 40));
        EXPECT_EQ(obj->transform()->position(), Vector3(130.0f + status, 0, 90));
        EXPECT_EQ(world.LabelText(name + "/UIPanel/Name"), "R" + std::to_string(status));
        // The three marks overlap: statuses 5 and 6 show both the fight marker and the cart, 4
        // shows the cart alone, 2 and 3 only the protection, and 0 nothing.
        EXPECT_EQ(Active(world.FindAny(name + "/UIPanel/InFight")), status == 1 || status == 5 || status == 6);
        EXPECT_EQ(Active(world.FindAny(name + "/UIPanel/InProtect")), status == 2 || status == 3);
        const bool cart = status >= 4;
        EXPECT_EQ(obj->transform()->Find("Escort")->childCount(), cart ? 1 : 0);
        EXPECT_FLOAT_EQ(obj->GetComponent<WorldMapOtherMoveController>()->speedRatio, cart ? 1.5f : 1.0f);
        EXPECT_NE(obj->transform()->Find("Model")->childCount(), 0) << "the avatar";
        EXPECT_EQ(WorldMapMain::Instance()->HasClubName(100 + status), status != 3);
    }
    // No guild: no guild line, the markers 24 lower.
    const float withGuild = world.FindAny("other_102/UIPanel/InProtect")->transform()->localPosition().y;
    const float without = world.FindAny("other_103/UIPanel/InProtect")->transform()->localPosition().y;
    EXPECT_FLOAT_EQ(withGuild - without, 24.0f);
    EXPECT_FALSE(Active(world.FindAny("other_103/UIPanel/ClubName")));
    EXPECT_EQ(world.LabelText("other_102/UIPanel/ClubName"), "Club");

    // A free role starts escorting twice: one cart; then free again: none, speed 1.
    WorldMapMain* map = WorldMapMain::Instance();
    auto free = WorldMapData::Instance().GetRoleCache(100);
    free->setStatus(4);
    map->UpdateRole(free);
    map->UpdateRole(free);
    engine::GameObject* obj = world.FindAny("other_100");
    EXPECT_EQ(obj->transform()->Find("Escort")->childCount(), 1);
    EXPECT_FLOAT_EQ(obj->GetComponent<WorldMapOtherMoveController>()->speedRatio, 1.5f);
    free->setStatus(0);
    map->UpdateRole(free);
    // No frame passes between the update and this check, so the old cart has to leave its parent
    // at once and not at the end of the frame.
    EXPECT_EQ(obj->transform()->Find("Escort")->childCount(), 0);
    EXPECT_FLOAT_EQ(obj->GetComponent<WorldMapOtherMoveController>()->speedRatio, 1.0f);
    // A role without an object: nothing, logged.
    map->UpdateRole(wm::Role(999, "Nobody", 30000002, 0, 0));
    EXPECT_TRUE(trace.Contains("role 999 has no object"));
}

// Uses EnterMap and not Enter, because Enter puts its own plain record for the own role into the
// cache and the equipment set here would be lost.
TEST_F(WorldMapWalkTest, TheOwnRoleWearsTheMainHerosEquipmentWhateverTheServerSent) {
    auto own = wm::Role(kOwnId, "Me", 30000001, kStart.x, kStart.z);
    own->setEquipNoStr("999,888");
    WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), own);
    ASSERT_NE(EnterMap(), nullptr);
    auto hero = HeroData::Instance().GetMainHeroInfo();
    // Worked out by the same helper from the hero's list, and an empty text when there is no main
    // hero. Either way the "999,888" from the server must not remain.
    const std::string expected = hero ? HeroAvatarMgr::GetAvatarEquipInfo(hero->getEquipList()) : std::string();
    EXPECT_EQ(WorldMapData::Instance().GetRoleCache(kOwnId)->getEquipNoStr(), expected);
    engine::GameObject* self = world.FindAny("self_31");
    ASSERT_NE(self, nullptr);
    EXPECT_NE(self->transform()->Find("Model")->childCount(), 0);
    EXPECT_EQ(world.LabelText("self_31/UIPanel/Name"), "Me");
}

TEST_F(WorldMapWalkTest, TheProtectionEndDropsTheMarkerAndNothingFiresOnceTheSceneIsGone) {
    // Protected 30 s: after it the marker is gone and the position reported.
    ASSERT_NE(Enter(kStart, {}, 2), nullptr);
    WorldMapData::Instance().GetRoleCache(kOwnId)->setProtectPVPTime(30);
    WorldMapMain::StartProtection(30);
    world.Step();
    EXPECT_TRUE(Active(world.FindAny("self_31/UIPanel/InProtect")));
    engine::Time::set_timeScale(5.0f);
    // At five times the speed 6.08 s of stepping make 30.4 s of game time, just past the 30 s of
    // protection.
    world.Advance(30.4f / 5.0f);
    engine::Time::set_timeScale(1.0f);
    ASSERT_TRUE(Sent(0xAC06, 1));
    EXPECT_EQ(WorldMapData::Instance().GetRoleCache(kOwnId)->getStatus(), 0);
    EXPECT_FALSE(Active(world.FindAny("self_31/UIPanel/InProtect")));

    // The scene gone before the end: nothing is sent.
    const size_t reports = Count(0xAC06);
    // A static call, so the countdown is started without going through the map object, and it is
    // still open when the scene is left.
    WorldMapMain::StartProtection(30);
    engine::SceneManager::LoadScene("Loading");
    world.Step();
    engine::Time::set_timeScale(5.0f);
    // 31 s of game time pass in the other scene, enough for the end to come due. The flush then
    // gives a stray report the time to arrive before the count.
    world.Advance(31.0f / 5.0f);
    engine::Time::set_timeScale(1.0f);
    ASSERT_TRUE(Flush());
    EXPECT_EQ(Count(0xAC06), reports);
}

TEST_F(WorldMapWalkTest, AnEscortRouteWalksItsTargetsPointsInOrderToItsLastTarget) {
    ASSERT_NE(Enter(), nullptr);
    WorldMapMain* map = WorldMapMain::Instance();
    map->StartEscort(3);  // route 1 (a city), 3 and 8 (NPCs)
    const auto& route = WorldMapSelfMoveController::escortPath();
    ASSERT_TRUE(route.has_value());
    ASSERT_EQ(route->size(), 3u);
    // The route holds positions and not target numbers: city 1 is route point 1 itself, NPC 3 is
    // reached at point 201 and NPC 8 at point 102. The number of the last target is kept apart,
    // for the request at the end.
    EXPECT_EQ((*route)[0], map->GetPointPos(1));
    EXPECT_EQ((*route)[1], map->GetPointPos(201));
    EXPECT_EQ((*route)[2], map->GetPointPos(102));
    EXPECT_EQ(WorldMapSelfMoveController::escortTarget(), 8);
}

}  // namespace
}  // namespace game::worldmaptest::world_map_walk_test
